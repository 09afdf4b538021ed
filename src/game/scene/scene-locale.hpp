// The language choice: every translation among the resources in a table of its name and its
// author; choosing one loads it and leaves.
#pragma once

#include "game/scene/scene.hpp"

class Menu;

// The fixed text of every way to the language choice, readable in any language.
inline const utf32 language_title = U"Язык • Language • 言語 • 언어";

// One translation file: its resource name and the names from its "info" object.
struct Locale_info {
  Str file;
  utf32 name;
  utf32 author;
};

// The translations in the order of the resource listing; a file that cannot be read is left out
// with an info line.
std::vector<Locale_info> find_locales();

class Scene_locale_select : public Scene {
public:
  Scene_locale_select();
  ~Scene_locale_select() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "locale select"; }

  const Menu& menu() const;

private:
  struct Impl;
  Unique<Impl> impl;
};
