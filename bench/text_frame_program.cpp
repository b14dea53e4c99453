// The anchor of start-up: an SDL program that draws one frame of as much text as the app's main
// screen shows (its title, the fourteen lesson buttons' letters, names and numbers, the buttons'
// labels, each a run rendered by SDL_ttf with HarfBuzz, on coloured boxes), writes one line and
// quits. Headless (no argument) it draws offscreen with SDL's software renderer and writes the
// frame as a PNG file, as the app's screenshot does; with `--window` it opens its window and
// renderer the usual way (SDL_CreateRenderer's own choice) and presents the frame.
//   text_frame_program [--window] [PNG_FILE]

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

const char* const Names[] = {"حرف الألف", "حرف الباء", "حرف التاء", "حرف الثاء", "حرف الجيم",
                             "حرف الحاء", "حرف الخاء", "حرف الدال", "حرف الذال", "حرف الراء",
                             "حرف الزاي", "حرف السين", "حرف الشين", "حرف الصاد"};
const char* const Letters[] = {"ا", "ب", "ت", "ث", "ج", "ح", "خ",
                               "د", "ذ", "ر", "ز", "س", "ش", "ص"};
const char* const Numbers[] = {"١", "٢", "٣",  "٤",  "٥",  "٦",  "٧",
                               "٨", "٩", "١٠", "١١", "١٢", "١٣", "١٤"};

std::string font(const char* file) { return std::string("/usr/share/fonts/truetype/noto/") + file; }

void drawText(SDL_Renderer* renderer, TTF_Font* font, const char* text, int x, int y) {
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text, SDL_Color{40, 50, 80, 255});
  if (!surface) return;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_Rect to{x - surface->w / 2, y - surface->h / 2, surface->w, surface->h};
  SDL_RenderCopy(renderer, texture, nullptr, &to);
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(surface);
}

TTF_Font* arabic(const char* file, int size) {
  TTF_Font* f = TTF_OpenFont(font(file).c_str(), size);
  if (f) {
    TTF_SetFontDirection(f, TTF_DIRECTION_RTL);
    TTF_SetFontScriptName(f, "Arab");
  }
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  bool window = false;
  const char* png = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--window")
      window = true;
    else
      png = argv[i];
  }
  const int width = 1280, height = 720;
  if (SDL_Init(window ? SDL_INIT_VIDEO : 0) != 0 || TTF_Init() != 0) return 1;
  SDL_Window* shown = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (window) {
    shown = SDL_CreateWindow("anchor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_RESIZABLE);
    renderer = shown ? SDL_CreateRenderer(shown, -1, 0) : nullptr;
  } else {
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  }
  TTF_Font* title = arabic("NotoNaskhArabic-Bold.ttf", 48);
  TTF_Font* letter = arabic("NotoNaskhArabic-Bold.ttf", 64);
  TTF_Font* name = arabic("NotoNaskhArabic-Bold.ttf", 22);
  // Numbers run left to right, in a right-to-left run or not.
  TTF_Font* small = TTF_OpenFont(font("NotoNaskhArabic-Bold.ttf").c_str(), 18);
  TTF_Font* latin = TTF_OpenFont(font("NotoSans-Bold.ttf").c_str(), 36);
  if (!renderer || !title || !letter || !name || !small || !latin) return 1;

  SDL_SetRenderDrawColor(renderer, 255, 248, 230, 255);
  SDL_RenderClear(renderer);
  const char* const labels[] = {"X", "HD", "<", ">"};
  for (int i = 0; i < 4; ++i) {
    SDL_Rect box{24 + 108 * i, 32, 96, 96};
    SDL_SetRenderDrawColor(renderer, 30 + 50 * i, 180, 230 - 40 * i, 255);
    SDL_RenderFillRect(renderer, &box);
    drawText(renderer, latin, labels[i], box.x + 48, box.y + 48);
  }
  SDL_Rect bar{24, 140, 1232, 110};
  SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
  SDL_RenderFillRect(renderer, &bar);
  drawText(renderer, title, "حروف الهجاء ١", 640, 195);
  for (int i = 0; i < 14; ++i) {
    const int column = 6 - i % 7, row = i / 7;
    SDL_Rect box{24 + 178 * column, 280 + 152 * row, 162, 134};
    SDL_SetRenderDrawColor(renderer, 250 - 20 * column, 100 + 20 * column, 60 + 25 * column, 255);
    SDL_RenderFillRect(renderer, &box);
    drawText(renderer, letter, Letters[i], box.x + 81, box.y + 55);
    drawText(renderer, name, Names[i], box.x + 81, box.y + 115);
    drawText(renderer, small, Numbers[i], box.x + 136, box.y + 30);
  }
  SDL_RenderPresent(renderer);
  if (surface && png) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    if (!rgba || !png_image_write_to_file(&image, png, 0, rgba->pixels, rgba->pitch, nullptr))
      return 1;
    SDL_FreeSurface(rgba);
  }
  std::puts("drawn");
  std::fflush(stdout);
  for (TTF_Font* f : {title, letter, name, small, latin}) TTF_CloseFont(f);
  SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
  if (shown) SDL_DestroyWindow(shown);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
