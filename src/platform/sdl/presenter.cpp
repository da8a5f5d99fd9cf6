/*
 * Puts a list of drawing steps on the window, through SDL's renderer where a usable card is found
 * and otherwise with the program's own canvas. for_window makes that choice once, and the caller
 * then works through the shared interface. Both ways keep something between frames to save work:
 * one its textures and the list last shown, the other its canvas. start_afresh drops that, so the
 * next present builds it again.
 */
#include "platform/sdl/presenter.h"

#include "platform/render/cpu_canvas.h"
#include "platform/sdl/surfaces.h"

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace quillmoor {

namespace {

using renderer_handle = sdl_handle<SDL_Renderer, SDL_DestroyRenderer>;

/// For colours that are multiplied by their alpha already.
SDL_BlendMode premultiplied() {
    // The result is source + target * (1 - alpha). Half-transparent white is stored as 128, and
    // over white it gives 128 + 255 * 127 / 255 = 255.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Draws with the processor, either straight into the window's surface or into a canvas that is
// then copied there.
class cpu_presenter : public presenter {
public:
    explicit cpu_presenter(SDL_Window& target) : window(target) {}

    SDL_Point output_size() override { return {surface().w, surface().h}; }

    void present(draw_list next) override {
        // Fetched anew for each frame, as SDL replaces the surface when the window changes size.
        SDL_Surface& screen = surface();
        // A window whose pixels are laid out as ours is drawn on directly, which spares copying each frame.
        const pixel_rows wanted = holds_our_pixels(screen)
                                      ? pixel_rows{static_cast<pixel*>(screen.pixels), screen.w, screen.h,
                                                   screen.pitch / static_cast<int>(sizeof(pixel))}
                                      : pixel_rows{nullptr, screen.w, screen.h, screen.w};
        // A canvas is made for one address, size and stride, so a change in one of them needs a
        // new canvas. Stride counts pixels: a pitch of 3200 bytes is 800.
        if (!canvas || wanted != canvas_made_for) {
            canvas_made_for = wanted;
            canvas = wanted.first != nullptr ? cpu_canvas{wanted} : cpu_canvas{wanted.width, wanted.height};
        }
        std::vector<SDL_Rect> changed;
        for (const rect& area : canvas->draw(std::move(next))) {
            changed.push_back(to_sdl(area));
        }
        if (changed.empty()) {
            return;
        }
        if (canvas_made_for.first == nullptr) {
            // This format has no alpha, so the blit copies the pixels instead of blending them.
            const surface_handle drawn = surface_over(canvas->result(), SDL_PIXELFORMAT_RGB888);
            for (const SDL_Rect& area : changed) {
                // SDL writes the clipped area back into the target rectangle, so it gets a copy.
                SDL_Rect place = area;
                SDL_BlitSurface(drawn.get(), &area, &screen, &place);
            }
        }
        SDL_UpdateWindowSurfaceRects(&window, changed.data(), static_cast<int>(changed.size()));
    }

    void start_afresh() override { canvas.reset(); }

private:
    SDL_Surface& surface() {
        SDL_Surface* screen = SDL_GetWindowSurface(&window);
        if (screen == nullptr) {
            throw std::runtime_error(std::string{"cannot draw on the display: "} + SDL_GetError());
        }
        return *screen;
    }

    // Asks for four-byte pixels laid out as 0xRRGGBB, writable without a lock, in rows that are a
    // whole number of pixels long.
    static bool holds_our_pixels(const SDL_Surface& screen) {
        const SDL_PixelFormat& format = *screen.format;
        return format.BytesPerPixel == sizeof(pixel) && format.Rmask == 0xFF0000 && format.Gmask == 0xFF00 &&
               format.Bmask == 0xFF && !SDL_MUSTLOCK(&screen) && screen.pitch % sizeof(pixel) == 0;
    }

    SDL_Window& window;
    std::optional<cpu_canvas> canvas;
    /// The window's own pixels, or none where the canvas keeps its own.
    pixel_rows canvas_made_for;
};

// Redraws the whole window whenever the list differs from the last one shown, with a texture kept
// for each image in use.
class gpu_presenter : public presenter {
public:
    explicit gpu_presenter(renderer_handle renderer) : card(std::move(renderer)) {}

    SDL_Point output_size() override {
        SDL_Point size{};
        SDL_GetRendererOutputSize(card.get(), &size.x, &size.y);
        return size;
    }

    void present(draw_list next) override {
        if (next == shown) {
            return;
        }
        SDL_RenderSetClipRect(card.get(), nullptr);
        set_colour(solid_black);
        SDL_RenderClear(card.get());
        for (const draw_step& step : next) {
            draw(step);
        }
        SDL_RenderPresent(card.get());
        // Replaced before the sweep, since the old list may hold the last reference to an image,
        // whose texture can then go at once.
        shown = std::move(next);
        std::erase_if(textures, [](const auto& entry) { return entry.first.expired(); });
    }

    void start_afresh() override {
        // An empty optional equals no list, so the next present draws even an unchanged one.
        shown.reset();
        textures.clear();
    }

private:
    void set_colour(pixel colour) {
        // Takes 0xFF336699 apart into 0x33, 0x66 and 0x99. With full alpha, the premultiplied
        // blend lets a fill replace what lies beneath.
        SDL_SetRenderDrawColor(card.get(), colour >> 16U & 0xFFU, colour >> 8U & 0xFFU, colour & 0xFFU, 0xFF);
    }

    void draw(const draw_step& step) {
        const SDL_Rect bounds = to_sdl(step.bounds);
        SDL_RenderSetClipRect(card.get(), &bounds);
        if (!step.source) {
            set_colour(step.colour);
            SDL_RenderFillRect(card.get(), &bounds);
            return;
        }
        const auto opacity = static_cast<Uint8>(step.opacity);
        const auto corner = [&](float across, float down) {
            const point at =
                step.to_target.apply(point{across * step.source->area().width, down * step.source->area().height});
            // Opacity scales all four channels, since the colours are multiplied by alpha already;
            // scaling alpha alone would leave them too bright.
            return SDL_Vertex{{static_cast<float>(at.x), static_cast<float>(at.y)},
                              {opacity, opacity, opacity, opacity},
                              {across, down}};
        };
        const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        constexpr std::array triangles{0, 1, 2, 0, 2, 3};
        // A card that is out of memory loses a picture, which is better than a white box or no game.
        if (SDL_Texture* texture = texture_of(step.source)) {
            SDL_RenderGeometry(card.get(), texture, corners.data(), corners.size(), triangles.data(), triangles.size());
        }
    }

    SDL_Texture* texture_of(const std::shared_ptr<const image>& source) {
        auto& texture = textures[source];
        if (!texture) {
            texture.reset(SDL_CreateTexture(card.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                            source->width, source->height));
            SDL_UpdateTexture(texture.get(), nullptr, source->pixels.data(),
                              source->width * static_cast<int>(sizeof(pixel)));
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(texture.get(), premultiplied());
        }
        return texture.get();
    }

    // Declared before the textures and so destroyed after them. Destroying a renderer frees its
    // textures, which their handles would then free again.
    renderer_handle card;
    // The weak keys do not keep images alive, and ordering by owner keeps each key in its place
    // after its image is gone.
    std::map<std::weak_ptr<const image>, sdl_handle<SDL_Texture, SDL_DestroyTexture>, std::owner_less<>> textures;
    std::optional<draw_list> shown;
};

/// In a virtual machine OpenGL is often only the processor in disguise, and costs many times what our own drawing does.
bool card_is_emulated() {
    constexpr unsigned gl_renderer = 0x1F01;
    const auto gl_string = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    // glGetString answers for the current OpenGL context, so the renderer must have been made
    // first. With no name to be had, the card counts as real.
    const char* name = gl_string != nullptr ? gl_string(gl_renderer) : nullptr;
    return name != nullptr && (SDL_strstr(name, "llvmpipe") != nullptr || SDL_strstr(name, "softpipe") != nullptr);
}

renderer_handle usable_card(SDL_Window& window) {
    // SDL's own software renderer is too slow at turning pictures, so asking for it gets ours.
    const char* asked_for = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool on_x11 = SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0;
    if (asked_for != nullptr && SDL_strcasecmp(asked_for, "software") == 0) {
        // Nor may the window's own pixels go through OpenGL behind our back, which would cost more than all our
        // drawing.
        if (on_x11) {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        return nullptr;
    }
    renderer_handle card{SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)};
    // Only X11 can show a window's pixels without going through OpenGL after all.
    if (card && asked_for == nullptr && on_x11 && card_is_emulated()) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return nullptr;
    }
    // Some SDL renderers refuse a custom blend mode; the handle is then empty, and for_window
    // falls back on the canvas.
    return card && SDL_SetRenderDrawBlendMode(card.get(), premultiplied()) == 0 ? std::move(card) : nullptr;
}

} // namespace

std::unique_ptr<presenter> presenter::for_window(SDL_Window& window) {
    if (renderer_handle card = usable_card(window)) {
        return std::make_unique<gpu_presenter>(std::move(card));
    }
    return std::make_unique<cpu_presenter>(window);
}

} // namespace quillmoor
