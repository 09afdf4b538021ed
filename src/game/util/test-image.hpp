// The test images that option scenes show their effect on: listing them, the menu item that
// chooses graphic::test_image_path, and covering a frame with the current one.
#pragma once

#include "engine/graphic/image/image.hpp"
#include "game/menu/item/menu-item.hpp"

struct Test_image_entry {
  Str path; // the resource name
  Str stem; // the file name without folders and extension
};

inline const Str test_image_dir = "graphic/images/misc/test images/";

// The resources below test_image_dir, sorted by path; built anew by every call.
std::vector<Test_image_entry> get_test_image_list();

// Steps through the test images; starts on the current one, else on the first.
Shared<Menu_item> make_test_image_list_item();

// Copies the current test image over the frame from its top-left corner, clipped to the frame;
// leaves the frame alone when the image cannot be found.
void draw_test_image(Image& frame);
