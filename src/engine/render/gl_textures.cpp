/*
 * Keeps GL textures in step with the engine's: one for the shared sheet, and one for each texture
 * that is bound or drawn into on its own, made on first use. Update comes before the drawing: it
 * fits the sheet, carries out the waiting uploads and drops entries that are stale. Bind and
 * FramebufferOf find or make an entry through EntryOf. Pixels go up with their alpha multiplied
 * in, and blending has to count on that.
 */
#include "engine/render/gl_textures.h"

#include <algorithm>
#include <utility>

namespace hall {
namespace {

void SetWrap(GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Leaves the new texture bound and clamped at its edges, which matches the `repeats = false` that
// an Entry starts with. Its storage cannot change size, so growing means making another.
GLuint NewTexture(int width, int height) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  SetWrap(GL_CLAMP_TO_EDGE);
  return name;
}

// Into the bound texture. Alpha is multiplied in, so that filtering leaves no dark fringes.
void Upload(Image image, int x, int y) {
  Color32* const end = image.pixels().data() + image.pixels().size();
  for (Color32* pixel = image.pixels().data(); pixel != end; ++pixel) {
    const unsigned alpha = pixel->a;
    if (alpha == 255) continue;
    // The 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    pixel->r = static_cast<uint8_t>((pixel->r * alpha + 127) / 255);
    pixel->g = static_cast<uint8_t>((pixel->g * alpha + 127) / 255);
    pixel->b = static_cast<uint8_t>((pixel->b * alpha + 127) / 255);
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                  image.pixels().data());
}

// With its edge pixels repeated once all round.
Image Framed(const Image& image) {
  static_assert(TextureSheet::kFrame == 1);
  const int width = image.width();
  const int height = image.height();
  Image framed(width + 2, height + 2);
  framed.Paste(image, 1, 1);
  framed.Paste(image.Crop({0, 0, width, 1}), 1, 0);
  framed.Paste(image.Crop({0, height - 1, width, 1}), 1, height + 1);
  // Comes after the rows, as copying the columns over the full height also fills the four corners.
  for (int y = 0; y < framed.height(); ++y) {
    framed.At(0, y) = framed.At(1, y);
    framed.At(width + 1, y) = framed.At(width, y);
  }
  return framed;
}

void UploadToSheet(const TextureSheet::Upload& upload) {
  const PixelRect& place = upload.place;
  if (!upload.part.Empty())
    return Upload(upload.texture->Part(upload.part), place.x + upload.part.x, place.y + upload.part.y);
  const Image& pixels = upload.texture->Pixels();
  const bool fullSize = place.width == pixels.width() && place.height == pixels.height();
  // `place` leaves out the frame: a 64 by 64 picture at (10, 20) goes up as 66 by 66 at (9, 19).
  Upload(fullSize ? Framed(pixels) : Framed(pixels.Resized(place.width, place.height)),
         place.x - TextureSheet::kFrame, place.y - TextureSheet::kFrame);
  upload.texture->ForgetPixels();
}

}  // namespace

GlTextures::GlTextures() = default;

GlTextures::~GlTextures() {
  glDeleteTextures(1, &sheet_);
  for (const auto& [texture, entry] : entries_) Free(entry);
}

void GlTextures::Update(TextureSheet& sheet) {
  FitSheet(sheet);
  glBindTexture(GL_TEXTURE_2D, sheet_);
  for (const auto& upload : sheet.uploads()) UploadToSheet(upload);
  sheet.uploads().clear();

  std::erase_if(entries_, [](const auto& pair) {
    // Entries are found by address, so one whose texture is gone has to leave, or a new texture at
    // the same address would get its picture.
    const auto texture = pair.second.source.lock();
    // A written texture stands alone only while the sheet is full, and its changes go to the sheet again
    // afterwards.
    const bool stale = !texture || texture->kind() == Texture::Kind::Written;
    if (stale) Free(pair.second);
    return stale;
  });
}

Vec2 GlTextures::Bind(const Texture* texture, bool repeats) {
  if (!texture) {
    glBindTexture(GL_TEXTURE_2D, sheet_);
    // If the whole side were 2048 and the bound texture 512 wide, the scale would be 4, and a u of
    // 0.1 would become 0.4.
    return Vec2(TextureSheet::kSide) / Vec2(sheetSize_.width, sheetSize_.height);
  }
  Entry& entry = EntryOf(*texture);
  // Wrapping stays with the GL texture, so it is set only on a change; EntryOf has left the right
  // texture bound.
  if (std::exchange(entry.repeats, repeats) != repeats) SetWrap(repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  return Vec2(1);
}

void GlTextures::FitSheet(const TextureSheet& sheet) {
  const PixelSize wanted = sheet.Extent();
  const bool cleared = sheet.generation() != sheetGeneration_;
  sheetGeneration_ = sheet.generation();
  // After a clearing nothing needs keeping, so the size has to match exactly and the texture can
  // shrink; otherwise it is enough that the extent fits.
  if (sheet_ && (cleared ? wanted == sheetSize_
                         : wanted.width <= sheetSize_.width && wanted.height <= sheetSize_.height)) {
    return;
  }
  const PixelSize size = cleared ? wanted
                                 : PixelSize{std::max(wanted.width, sheetSize_.width),
                                             std::max(wanted.height, sheetSize_.height)};
  const GLuint grown = NewTexture(size.width, size.height);
  if (sheet_ && !cleared) {
    // The old sheet is copied through a framebuffer into the new texture, which is still bound
    // from NewTexture. The read framebuffer bound before is put back afterwards.
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GLuint from = 0;
    glGenFramebuffers(1, &from);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sheet_, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, sheetSize_.width, sheetSize_.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    glDeleteFramebuffers(1, &from);
  }
  glDeleteTextures(1, &sheet_);
  sheet_ = grown;
  sheetSize_ = size;
}

GLuint GlTextures::FramebufferOf(const Texture& target) {
  Entry& entry = EntryOf(target);
  // Made once and kept. Only the call that makes it leaves it bound, so callers bind it
  // themselves.
  if (entry.framebuffer) return entry.framebuffer;
  glGenRenderbuffers(1, &entry.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, entry.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.width(), target.height());
  glGenFramebuffers(1, &entry.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, entry.depth);
  return entry.framebuffer;
}

GlTextures::Entry& GlTextures::EntryOf(const Texture& texture) {
  Entry& entry = entries_[&texture];
  // The lookup adds an empty entry for an unknown texture; a name of 0 tells that it still has to
  // be made.
  if (entry.texture) {
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    return entry;
  }
  entry.source = texture.weak_from_this();
  entry.texture = NewTexture(texture.width(), texture.height());
  // A target that no camera has drawn into yet shows nothing.
  Upload(
      texture.kind() == Texture::Kind::Target ? Image(texture.width(), texture.height()) : texture.Pixels(),
      0, 0);
  texture.ForgetPixels();
  return entry;
}

// GL ignores the name 0, so entries without a framebuffer go the same way.
void GlTextures::Free(const Entry& entry) {
  glDeleteFramebuffers(1, &entry.framebuffer);
  glDeleteRenderbuffers(1, &entry.depth);
  glDeleteTextures(1, &entry.texture);
}

}  // namespace hall
