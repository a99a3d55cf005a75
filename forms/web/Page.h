#pragma once

// The page's side of the layer, in page.js: the DOM elements of the form, its controls and its
// boxes, each control known by its number. Texts are UTF-8; a text returned is the caller's to
// free().
extern "C" {
void biocompat_page_form(const char* caption, int width, int height, const char* background);
void biocompat_page_remove_form();
void biocompat_page_show_form();
void biocompat_page_control(int id, int kind, const char* name, const char* caption, int padding,
                            const char* font, int underline, const char* colour,
                            const char* background, const char* accessibleName);
void biocompat_page_remove_control(int id);
void biocompat_page_set_bounds(int id, int left, int top, int width, int height);
void biocompat_page_set_shown(int id, int shown);
void biocompat_page_set_enabled(int id, int enabled);
void biocompat_page_set_caption(int id, const char* caption);
char* biocompat_page_edit_text(int id);
void biocompat_page_set_edit_text(int id, const char* text);
void biocompat_page_glyph(int id, int width, int height, int pixelRatio, const unsigned char* rgba);
int biocompat_page_pixel_ratio();
int biocompat_page_text_width(const char* font, const char* text);
int biocompat_page_line_height(const char* font);
void biocompat_page_focus(int id, int selectAll);
int biocompat_page_focused();
void biocompat_page_announce(const char* text);
// A box's text in lines broken by "\n", drawn in the font at the line height given.
void biocompat_page_box(const char* caption, const char* text, int stopIcon, const char* font,
                        int lineHeight);
// The room a box's text may take in the viewport, with or without the stop icon beside it.
int biocompat_page_box_room_width(int stopIcon);
int biocompat_page_box_room_height();
char* biocompat_page_script_path();
void biocompat_page_set_title(const char* title);
char* biocompat_page_lower_case(const char* text);
void biocompat_page_ready();
// Soon, once the handler running now has returned: the program ends (biocompat_web_end), then
// the page says so.
void biocompat_page_end_soon();
}

// What the page calls back, in Callbacks.cpp.
extern "C" {
// A click of a button, or an input into an edit field.
void biocompat_web_command(int id);
// Tab or Shift+Tab on the form; true when the form moved the focus.
int biocompat_web_tab(int forward);
// The form's close box.
void biocompat_web_close();
// Frees the forms as the program ends.
void biocompat_web_end();
}
