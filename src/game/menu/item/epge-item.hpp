// A menu line bound to one setting of a post-processing effect: the keys step it within its
// limits and the line shows its title and current value.
#pragma once

#include "engine/graphic/epge/param.hpp"
#include "game/menu/item/menu-item.hpp"

// Valid only while the effect that made the param lives.
class Epge_menu_item : public Menu_item {
public:
  explicit Epge_menu_item(Shared<epge::Param> param) : _param(std::move(param)) {}

  void enable() override { _param->enable(); }
  void plus() override { _param->plus(); }
  void plus_fast() override { _param->plus_fast(); }
  void minus() override { _param->minus(); }
  void minus_fast() override { _param->minus_fast(); }

  utf32 to_text() const override; // title : value
  utf32 get_description() const override { return _param->desc; }

private:
  Shared<epge::Param> _param;
};
