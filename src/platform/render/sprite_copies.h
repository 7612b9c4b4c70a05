// Textures of the sprites at exactly the sizes they are drawn at. Each is filtered once, so the picture is smooth
// at any window size, and from then on drawing it is a plain copy, which is quick even without a GPU.
#pragma once

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/assets/artwork.h"

namespace crumb {

class SpriteCopies {
public:
    /// What sets one copy of a sprite apart from another; in pixels.
    struct Form {
        glm::ivec2 size{0};
        glm::bvec2 mirrored{false};
        Borders borders{};

        bool operator==(const Form&) const = default;
    };

    explicit SpriteCopies(SDL_Renderer& renderer);

    /// A copy drawn turned: the box around it, and the turned pixels, which take the copy's place while it is turned
    /// by the same angle.
    struct Turned {
        float angle = 0;
        SDL_Rect box{};  ///< From the corner of the unturned copy.
        SdlPtr<SDL_Texture> texture;
    };

    /// Good until the frame ends. Null when the renderer cannot hold it. Without a GPU its pixels can be locked.
    SDL_Texture* get(const Artwork& artwork, const Form& form);
    /// The copy that `get` gave last, turned by that angle; null when the renderer cannot hold it. `turn` fills a
    /// texture of the box's size, which it can lock, with the turned pixels. A copy that swings is turned anew in
    /// every frame; one that stands turned, as several figures of a sprite may, is turned once.
    const Turned* turned(float angle, const SDL_Rect& box, const std::function<bool(SDL_Texture& into)>& turn);

    /// Call before an artwork goes.
    void forget(const Artwork& artwork);

    /// Drops the copies that have gone unused longest, until the rest have no more than so many pixels.
    void endFrame(long pixelBudget);

private:
    struct Copy {
        Form form;
        SdlPtr<SDL_Texture> texture;
        long lastUsed = 0;
        std::vector<Turned> turns;  ///< Those that stood turned, oldest first.
        /// Turned by angles of none of them, each in the frame given, for figures that may be swinging.
        std::vector<std::pair<Turned, long>> swings;
    };

    static long costOf(const Copy& copy);

    SdlPtr<SDL_Texture> make(const Artwork& artwork, const Form& form) const;
    void dropUsedBefore(std::vector<Copy>& copies, long frame);

    SDL_Renderer& renderer_;
    /// The copies' pixels are at hand for turning.
    bool lockable_ = false;
    mutable std::unordered_set<const Artwork*> unmade_;  ///< Those whose copy could not be made, which was told.
    std::unordered_map<const Artwork*, std::vector<Copy>> copies_;
    Copy* last_ = nullptr;
    long frame_ = 0;
    long pixels_ = 0;
};

}  // namespace crumb
