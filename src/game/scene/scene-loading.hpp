// The loading screen: one of the loading pictures with a caption, shown for at least one frame
// before its task (building the game scene) runs in the next update.
#pragma once

#include <functional>

#include "engine/graphic/sprite/sprite.hpp"
#include "game/scene/scene.hpp"

inline const Str loading_pictures_dir = "graphic/images/loading screens/";

class Scene_loading : public Scene {
public:
  static constexpr int pop_delay_ticks = 10;

  // Picks a loading picture at random among the resources.
  explicit Scene_loading(std::function<void()> task);

  // The task runs once, in the first update after the first draw. A task that puts no scene
  // above this one leaves it on top: it then leaves on the 11th update after the task.
  void update(Delta_time dt) override;
  // The picture, dithered in every other frame on average, and the caption with a dark halo.
  // Without a usable picture the frame is black; a picture of another size is laid at (0, 0).
  void draw(Image& dst) override;
  Str name() const override { return "loading"; }

  cr<Shared<Sprite>> picture() const { return image; }

private:
  std::function<void()> task;
  bool drawn = false;
  bool done = false;
  int pop_delay = pop_delay_ticks;
  Shared<Sprite> image;            // null without a decodable picture
  Image text_layer, outline_layer; // kept between frames
};

// The names of the loading pictures among the resources.
Strs loading_picture_names();
