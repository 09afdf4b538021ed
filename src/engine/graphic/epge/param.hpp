// The typed settings of an effect as its menu, the configuration and the console see them:
// read and written as text, stepped within limits.
#pragma once

#include <algorithm>

#include "util/types.hpp"

namespace epge {

class Param {
public:
  Str name;    // the setting's key, stored in the configuration
  utf32 title; // the menu's label
  utf32 desc;  // the menu's help line

  Param(Str name, utf32 title, utf32 desc)
      : name(std::move(name)), title(std::move(title)), desc(std::move(desc)) {}
  virtual ~Param() = default;

  // Text that does not parse gives 0 or false; the limits do not apply here.
  virtual void set_value(cr<Str> text) = 0;
  virtual Str get_value() const = 0;

  virtual void set_max(cr<Str>) {}
  virtual void set_min(cr<Str>) {}
  virtual Str get_max() const { return {}; }
  virtual Str get_min() const { return {}; }
  virtual void set_step(cr<Str>) {}
  virtual Str get_step() const { return {}; }
  virtual void set_fast_step(cr<Str>) {}
  virtual Str get_fast_step() const { return {}; }

  virtual void plus() = 0;
  virtual void minus() = 0;
  virtual void plus_fast() {}
  virtual void minus_fast() {}
  virtual void enable() { plus(); }
};

// The text forms of the numbers: decimal integers, and the shortest text that reads back the same
// double. Text that does not parse gives 0.
Str number_to_text(int number);
Str number_to_text(double number);
int text_to_number(cr<Str> text, int);
double text_to_number(cr<Str> text, double);

// A number kept in [min, max] by the steps; the lower bound is applied first.
template <class T>
class Param_number : public Param {
public:
  T* value;
  T max;
  T min;
  T step;
  T fast_step;

  Param_number(Str name, utf32 title, utf32 desc, T* value, T max, T min, T step, T fast_step)
      : Param(std::move(name), std::move(title), std::move(desc)),
        value(value),
        max(max),
        min(min),
        step(step),
        fast_step(fast_step) {}

  void set_value(cr<Str> text) override { *value = parse(text); }
  Str get_value() const override { return format(*value); }

  void set_max(cr<Str> text) override { max = parse(text); }
  void set_min(cr<Str> text) override { min = parse(text); }
  Str get_max() const override { return format(max); }
  Str get_min() const override { return format(min); }
  void set_step(cr<Str> text) override { step = parse(text); }
  Str get_step() const override { return format(step); }
  void set_fast_step(cr<Str> text) override { fast_step = parse(text); }
  Str get_fast_step() const override { return format(fast_step); }

  void plus() override { move_by(step, +1); }
  void minus() override { move_by(step, -1); }
  void plus_fast() override { move_by(fast_step, +1); }
  void minus_fast() override { move_by(fast_step, -1); }

private:
  static T parse(cr<Str> text) { return text_to_number(text, T{}); }
  static Str format(T number) { return number_to_text(number); }

  // Integers move in a wider type, so a value near the ends of int cannot overflow.
  void move_by(T distance, int direction) {
    using Wide = std::conditional_t<std::is_integral_v<T>, long long, T>;
    Wide moved = Wide(*value) + Wide(direction) * Wide(distance);
    moved = std::max(moved, Wide(min));
    moved = std::min(moved, Wide(max));
    *value = static_cast<T>(moved);
  }
};

using Param_int = Param_number<int>;
using Param_double = Param_number<double>;

class Param_bool : public Param {
public:
  bool* value;

  Param_bool(Str name, utf32 title, utf32 desc, bool* value)
      : Param(std::move(name), std::move(title), std::move(desc)), value(value) {}

  // True for "true", "+", "yes", "1", "on", "enable", "enabled" and "ok" in any case.
  void set_value(cr<Str> text) override;
  Str get_value() const override { return *value ? "enabled" : "disabled"; }

  Str get_max() const override { return "true"; }
  Str get_min() const override { return "false"; }

  void plus() override { *value = true; }
  void minus() override { *value = false; }
  void plus_fast() override { *value = true; }
  void minus_fast() override { *value = false; }
  void enable() override { *value = !*value; }
};

} // namespace epge
