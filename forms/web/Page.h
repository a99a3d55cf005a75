#pragma once

// The page's side of the layer, in page.js: the DOM elements of the form, its controls and its
// boxes, each control known by its number. Texts are UTF-8; a text returned is the caller's to
// free().
extern "C" {
void biocompat_page_form(const char* caption, const char* closeBoxName, int width, int height,
                         const char* background);
void biocompat_page_remove_form();
void biocompat_page_show_form();
// kind: "label", "edit", "button" or "bitbtn".
void biocompat_page_control(int id, const char* kind, const char* name, const char* caption,
                            int padding, const char* font, int underline, const char* colour,
                            const char* background, const char* accessibleName);
void biocompat_page_remove_control(int id);
void biocompat_page_set_bounds(int id, int left, int top, int width, int height);
// Where the control stands when the form is arranged for a narrow screen (NarrowPlace).
void biocompat_page_narrow_place(int id, int line, int column, int columns, int continued);
// Whether the page shows that arrangement now.
int biocompat_page_narrow();
// Scrolls the page as little as it takes to show the control whole.
void biocompat_page_bring_into_view(int id);
void biocompat_page_set_shown(int id, int shown);
void biocompat_page_set_enabled(int id, int enabled);
void biocompat_page_set_caption(int id, const char* caption);
void biocompat_page_set_pressed(int id, int pressed);
char* biocompat_page_edit_text(int id);
void biocompat_page_set_edit_text(int id, const char* text);
void biocompat_page_glyph(int id, int width, int height, const unsigned char* rgba);
void biocompat_page_bitbtn_face(int id, int glyphLeft, int glyphTop, int glyphSize, int captionLeft,
                                int captionTop, int captionWidth, int captionHeight);
// The device's pixels in a CSS pixel.
double biocompat_page_pixel_ratio();
// As the canvas measures it, in fractions of a pixel.
double biocompat_page_text_width(const char* font, const char* text);
int biocompat_page_line_height(const char* font);
void biocompat_page_focus(int id, int selectAll);
int biocompat_page_focused();
// The page's live region: read once for each time it is set; cleared, it holds nothing that a
// screen reader could read again as new.
void biocompat_page_announce(const char* text);
void biocompat_page_unannounce();
// Shows a box, its text in lines broken by "\n", drawn in the font at the line height given;
// the page reports its closing (biocompat_web_box_closed) and keeps it for screen readers a
// moment longer.
void biocompat_page_box(const char* caption, const char* text, const char* button, int stopIcon,
                        const char* font, int lineHeight);
// In CSS pixels: the viewport, the widest a box may be in it, and what a box of that caption,
// button and icon takes around its text.
struct PageBoxMeasures {
  int ViewportWidth;
  int ViewportHeight;
  int WidestBox;
  int SurroundingsWidth;
  int SurroundingsHeight;
};
void biocompat_page_box_measures(const char* caption, const char* button, int stopIcon,
                                 PageBoxMeasures* measures);
char* biocompat_page_script_path();
void biocompat_page_set_title(const char* title);
char* biocompat_page_lower_case(const char* text);
void biocompat_page_ready();
// Soon, once the handler running now has returned: the program ends (biocompat_web_end), then
// the page says so, offering a new start.
void biocompat_page_end_soon(const char* ended, const char* startAgain);
}

// What the page calls back, in Callbacks.cpp.
extern "C" {
// A click of a button; an input into an edit field.
void biocompat_web_click(int id);
void biocompat_web_input(int id);
// A key pressed (down) or released in the form, by its DOM name; true when the form used it up.
int biocompat_web_key(const char* key, int down, int repeat, int shift, int control, int alt,
                      int meta);
// The form's close box.
void biocompat_web_close();
// The box shown last was closed by its button or a key.
void biocompat_web_box_closed();
// Frees the forms as the program ends.
void biocompat_web_end();
}
