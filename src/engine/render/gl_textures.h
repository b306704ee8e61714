// The GPU's side of textures: the shared sheet, the textures that stand alone, and the surfaces that
// cameras draw into. Owned by the painter; it lives and dies inside one GL context.
#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>

#include "engine/render/picture.h"
#include "engine/render/texture_sheet.h"

namespace hall {

class GlTextures {
 public:
  GlTextures();
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;
  ~GlTextures();

  // Carries out the sheet's uploads, and frees what belongs to textures that are gone.
  void Update(TextureSheet& sheet);
  // Null is the sheet. Gives what turns the uv of the texture into that of what is bound: the sheet's is
  // counted on its whole side, of which the bound texture holds only a corner.
  Vec2 Bind(const Texture* texture, bool repeats);
  // The framebuffer, with depth, that draws into a target.
  GLuint FramebufferOf(const Texture& target);

 private:
  struct Entry {
    std::weak_ptr<const Texture> source;
    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLuint depth = 0;
    bool repeats = false;
  };

  // Leaves the texture bound.
  Entry& EntryOf(const Texture& texture);
  static void Free(const Entry& entry);

  // Makes the sheet's texture cover the sheet's extent, keeping what it holds when the sheet has not been
  // cleared since.
  void FitSheet(const TextureSheet& sheet);

  GLuint sheet_ = 0;
  PixelSize sheetSize_{};
  uint64_t sheetGeneration_ = 0;
  std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace hall
