// The DirectX text reader and writer of the 3D layer; see ModelFile.h.
//
// Commas and semicolons only separate values in the files our media use, so the reader takes
// both as blanks: a file reads as words (names and numbers), strings and braces. What a word
// means follows from where it stands; the writer then puts every separator back where
// Irrlicht's loader wants it.
#include "threed/irrlicht/ModelFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>

namespace threed {
namespace {

// A refusal on its way out of the reader.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Other stands for a character that opens no string, brace, word or comment, such as the "<" of an
// id in a template. Every reader of a value refuses it, while skipped objects pass over it. End is
// a token too, so peek() can look at it again and again.
enum class Kind { Word, String, Open, Close, Other, End };

struct Token {
  Kind kind = Kind::End;
  // A view into the file's own text, with the quotes left off for a string, so it holds only as
  // long as that text does. Whatever must last longer is copied by name() or string().
  std::string_view text;
  size_t line = 1;
};

// Signs and the dot count as word characters, so "-1.5e-3" and "Arm-L.01" each come out as one
// word. Whether a word is a number or a name is decided by the method that takes it.
bool WordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '+' || c == '.';
}

// Reads the file once, front to back, and writes the checked copy as it goes. next() cuts tokens,
// peek() and take() hand them out one ahead, the value methods check and convert them, and the
// object methods call one another down the nesting and append to the `out` they are given. Any
// refusal throws, so a half-written `out` never leaves read(). A Reader serves one file: its
// place, budgets and name lists are not reset.
class Reader {
 public:
  Reader(std::string_view text, const ModelLimits& limits) : text_(text), limits_(limits) {}

  ModelFile read();

 private:
  // Tokens.
  Token next();
  const Token& peek();
  Token take();
  Token child();  // the next token inside a block, which must not end the file
  [[noreturn]] void refuse(const std::string& what) const;
  [[noreturn]] void refuse(const std::string& what, size_t line) const;
  void expect(Kind kind, const char* what);

  // Values.
  double number();
  size_t count(size_t most, const char* what);
  size_t index(size_t below, const char* what);
  std::string name();
  std::string string();
  void numbers(size_t how_many, std::string& out, const char* tail);

  // Objects.
  void skipBlock();
  void skipObject();
  void object(std::string_view type, size_t depth, std::string& out);
  void frame(size_t depth, std::string& out);
  void mesh(std::string& out);
  void animationSet(std::string& out);
  void animation(std::string& out);
  void animationKey(std::string& out);
  std::optional<std::string> optionalName();
  void counted(const char* what);

  std::string_view text_;
  // Kept by reference, as text_ is a view: both must outlive the reader.
  const ModelLimits& limits_;
  size_t at_ = 0;
  size_t line_ = 1;
  // The one token looked at but not yet taken. While it is set, at_ and line_ already stand behind
  // it.
  std::optional<Token> peeked_;
  // Budgets for the whole file, not for one mesh or frame, so many small objects are held to the
  // same bound as a few large ones.
  size_t objects_ = 0;
  size_t corners_ = 0;
  // Names of the frames opened so far. Frames without a name are not entered and may occur any
  // number of times.
  std::set<std::string> frames_;
  // Names that must be frames of the file, each with the line that names it.
  std::vector<std::pair<std::string, size_t>> joints_;
  // One entry for each material in the order of the file, empty for a material without a picture.
  // The names go to the caller this way and are not written into the text.
  std::vector<std::string> textures_;
};

// Each round drops blanks, then either drops a comment and starts again or returns one token. At
// the end of the text it returns End however often it is called.
Token Reader::next() {
  for (;;) {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      // Newlines are counted here and inside strings only. A comment therefore stops in front of
      // its newline and leaves it to this loop, or the line numbers would fall behind.
      if (c == '\n') ++line_;
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == ';')
        ++at_;
      else
        break;
    }
    if (at_ >= text_.size()) return {Kind::End, {}, line_};
    const char c = text_[at_];
    if (c == '#' || (c == '/' && at_ + 1 < text_.size() && text_[at_ + 1] == '/')) {
      while (at_ < text_.size() && text_[at_] != '\n') ++at_;
      continue;
    }
    const size_t start = at_;
    if (c == '{' || c == '}') {
      ++at_;
      return {c == '{' ? Kind::Open : Kind::Close, text_.substr(start, 1), line_};
    }
    if (c == '"') {
      // The string runs to the next quote, whatever lies between; there is no escape character.
      // Braces and comment signs inside it thus never reach the block counting.
      const size_t close = text_.find('"', start + 1);
      if (close == std::string_view::npos) refuse("a string is not closed");
      at_ = close + 1;
      const std::string_view inside = text_.substr(start + 1, close - start - 1);
      // The token keeps the line of its opening quote, while line_ moves on by the newlines
      // inside.
      const size_t line = line_;
      for (const char k : inside)
        if (k == '\n') ++line_;
      return {Kind::String, inside, line};
    }
    if (WordCharacter(c)) {
      while (at_ < text_.size() && WordCharacter(text_[at_])) ++at_;
      return {Kind::Word, text_.substr(start, at_ - start), line_};
    }
    ++at_;
    return {Kind::Other, text_.substr(start, 1), line_};
  }
}

// The reference points into peeked_ and is void after the next take(), so callers copy the line or
// kind they need first.
const Token& Reader::peek() {
  if (!peeked_) peeked_ = next();
  return *peeked_;
}

Token Reader::take() {
  const Token token = peek();
  peeked_.reset();
  return token;
}

// Loops that read until a closing brace take their tokens here: on a file cut short, End would
// come back for ever and the loop would not finish.
Token Reader::child() {
  const Token token = take();
  if (token.kind == Kind::End) refuse("the file ends before a block is closed", token.line);
  return token;
}

void Reader::refuse(const std::string& what) const {
  // With a token looked at ahead, line_ may already be lines further on, so that token's line is
  // named. Callers that have taken the token pass its line themselves.
  refuse(what, peeked_ ? peeked_->line : line_);
}

void Reader::refuse(const std::string& what, size_t line) const {
  throw Refusal("line " + std::to_string(line) + ": " + what);
}

void Reader::expect(Kind kind, const char* what) {
  if (take().kind != kind) refuse(std::string("expected ") + what);
}

double Reader::number() {
  const Token token = take();
  double value = 0;
  const char* begin = token.text.data();
  const char* end = begin + token.text.size();
  // std::from_chars takes a minus but no plus, so "+2.5" is read from its second character.
  if (token.kind == Kind::Word && begin != end && *begin == '+') ++begin;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // The whole word must be used up: "1.5x" stops at the x and is refused rather than read as 1.5.
  if (token.kind != Kind::Word || error != std::errc() || stop != end)
    refuse("expected a number", token.line);
  // std::from_chars also reads words such as "nan" and "inf" as values, which the test for finite
  // numbers turns away.
  if (!std::isfinite(value) || std::fabs(value) > limits_.magnitude)
    refuse("a number out of range", token.line);
  return value;
}

// Reads a whole number without a sign: "-1" and "3.0" are both refused, as is one too large for
// size_t. Callers check counts here against a limit before they size a vector or start a loop by
// them.
size_t Reader::count(size_t most, const char* what) {
  const Token token = take();
  size_t value = 0;
  const char* end = token.text.data() + token.text.size();
  const auto [stop, error] = std::from_chars(token.text.data(), end, value);
  if (token.kind != Kind::Word || error != std::errc() || stop != end)
    refuse(std::string("expected the number of ") + what, token.line);
  if (value > most)
    refuse(std::string("too many ") + what + " (" + std::to_string(value) + ", at most " +
               std::to_string(most) + ")",
           token.line);
  return value;
}

// `below` is the size of the list pointed into, so with 4 vertices the indices 0 to 3 pass and 4
// is refused. The line is noted before count() takes the token.
size_t Reader::index(size_t below, const char* what) {
  const size_t line = peek().line;
  const size_t value = count(SIZE_MAX, what);
  if (value >= below)
    refuse(std::string("a ") + what + " index out of range (" + std::to_string(value) + " of " +
               std::to_string(below) + ")",
           line);
  return value;
}

std::string Reader::name() {
  const Token token = take();
  if (token.kind != Kind::Word) refuse("expected a name", token.line);
  if (token.text.size() > limits_.nameBytes) refuse("a name too long", token.line);
  return std::string(token.text);
}

// Newlines and tabs are control characters too, so a string that runs over a line end is refused
// here, though next() accepts it. Since it cannot hold a quote either, it can be put back between
// quotes as it is.
std::string Reader::string() {
  const Token token = take();
  if (token.kind != Kind::String) refuse("expected a string", token.line);
  if (token.text.size() > limits_.nameBytes) refuse("a string too long", token.line);
  for (const char c : token.text)
    if (static_cast<unsigned char>(c) < 0x20)
      refuse("a string with a control character", token.line);
  return std::string(token.text);
}

// Six places, then the needless zeros and dot come off: 1.5 goes "1.500000" to "1.5", and 100 goes
// "100.000000" to "100.", where the dot stops the stripping, to "100". A tiny negative such as
// -0.0000001 rounds to "-0" and is written "0".
std::string Number(double value) {
  // Fixed notation with six places: Irrlicht reads no exponent the same way everywhere.
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, "%.6f", value);
  std::string text(buffer, static_cast<size_t>(length));
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  return text;
}

// `how_many` numbers, separated by commas and followed by `tail`.
void Reader::numbers(size_t how_many, std::string& out, const char* tail) {
  for (size_t n = 0; n < how_many; ++n) {
    if (n) out += ',';
    out += Number(number());
  }
  out += tail;
}

// Frames, meshes, animation sets, animations and their keys share this one budget; skipped objects
// do not draw on it.
void Reader::counted(const char* what) {
  if (++objects_ > limits_.objects) refuse(std::string("too many objects at ") + what);
}

void Reader::skipBlock() {
  // The opening brace is taken; braces inside are counted, whatever they hold.
  size_t depth = 1;
  // Ends on the brace that matches the one already taken: in "{ a { b } c }" depth goes 1, 2, 1,
  // 0.
  while (depth > 0) {
    const Token token = child();
    if (token.kind == Kind::Open) ++depth;
    if (token.kind == Kind::Close) --depth;
  }
}

// Names are optional in the format: a word before the opening brace is the name, and a brace there
// means none.
std::optional<std::string> Reader::optionalName() {
  if (peek().kind != Kind::Word) return std::nullopt;
  return name();
}

// Expects the type word taken and everything after it still to come. Only frames pass a greater
// depth on, so the check bounds how far frame() and object() can call each other.
void Reader::object(std::string_view type, size_t depth, std::string& out) {
  if (depth > limits_.nesting) refuse("objects nested too deep");
  if (type == "Frame") return frame(depth, out);
  if (type == "Mesh") return mesh(out);
  if (type == "AnimationSet") return animationSet(out);
  if (type == "AnimTicksPerSecond") {
    optionalName();
    expect(Kind::Open, "{");
    const size_t line = peek().line;
    // The limit is cut to a whole number, and the rate itself must be one: "4800" passes and
    // "29.97" is refused.
    const size_t ticks = count(static_cast<size_t>(limits_.ticksPerSecond), "ticks per second");
    if (ticks == 0) refuse("no ticks per second", line);
    expect(Kind::Close, "}");
    out += "AnimTicksPerSecond {\n" + std::to_string(ticks) + ";\n}\n";
    return;
  }
  skipObject();
}

// For "template Mesh { ... }" the caller has taken "template", and "Mesh" goes here before the
// brace. A string or the end of the file before the brace is refused.
void Reader::skipObject() {
  // Templates and every other object, its type taken: skipped whole.
  while (peek().kind == Kind::Word || peek().kind == Kind::Other) take();
  expect(Kind::Open, "{");
  skipBlock();
}

void Reader::frame(size_t depth, std::string& out) {
  counted("a frame");
  const auto frameName = optionalName();
  expect(Kind::Open, "{");
  // Irrlicht takes a frame of a name it has seen for that one: a frame inside its namesake
  // would be its own parent, and the skeleton a loop.
  if (frameName && !frames_.insert(*frameName).second) refuse("a second frame named " + *frameName);
  out += "Frame" + (frameName ? " " + *frameName : std::string()) + " {\n";
  bool matrix = false;
  for (;;) {
    const Token token = child();
    if (token.kind == Kind::Close) break;
    if (token.kind != Kind::Word) refuse("expected an object in a frame", token.line);
    if (token.text == "FrameTransformMatrix") {
      if (matrix) refuse("a second frame matrix", token.line);
      matrix = true;
      optionalName();
      expect(Kind::Open, "{");
      out += "FrameTransformMatrix {\n";
      // The tail already closes the block in the output, before the closing brace is read. A
      // seventeenth number makes the expect() after it throw, and the output is dropped with it.
      numbers(16, out, ";;\n}\n");
      expect(Kind::Close, "}");
    } else {
      object(token.text, depth + 1, out);
    }
  }
  out += "}\n";
}

void Reader::mesh(std::string& out) {
  counted("a mesh");
  const auto meshName = optionalName();
  expect(Kind::Open, "{");
  out += "Mesh" + (meshName ? " " + *meshName : std::string()) + " {\n";
  const size_t vertices = count(limits_.vertices, "vertices");
  if (vertices == 0) refuse("a mesh without vertices");
  out += std::to_string(vertices) + ";\n";
  // After each vector but the last comes ";,", after the last ";;": two vertices read
  // "0,0,0;,1,0,0;;".
  for (size_t v = 0; v < vertices; ++v) numbers(3, out, v + 1 < vertices ? ";,\n" : ";;\n");
  const size_t faces = count(limits_.faces, "faces");
  if (faces == 0) refuse("a mesh without faces");
  std::vector<size_t> corners(faces);
  out += std::to_string(faces) + ";\n";
  // Reads the faces twice over: first as vertex indices, noting each face's corner count, then for
  // the normals, where every face must have the count noted. Two triangles are written "3;0,1,2;,"
  // and "3;0,2,3;;".
  const auto faceList = [&](size_t points, const char* what, bool same) {
    for (size_t f = 0; f < faces; ++f) {
      const size_t line = peek().line;
      const size_t n = count(limits_.faceCorners, "corners of a face");
      if (n < 3) refuse("a face of fewer than three corners", line);
      if (same && n != corners[f])
        refuse(std::string("a face whose ") + what + " do not match its corners", line);
      corners[f] = n;
      // Only the first pass adds to the file's total, so a mesh with normals is not charged twice.
      if (!same && (corners_ += n) > limits_.totalCorners) refuse("too many face corners", line);
      out += std::to_string(n) + ";";
      for (size_t c = 0; c < n; ++c) out += (c ? "," : "") + std::to_string(index(points, what));
      out += f + 1 < faces ? ";,\n" : ";;\n";
    }
  };
  faceList(vertices, "vertex", false);

  bool normals = false, coordinates = false, materials = false, header = false;
  size_t skins = 0;
  for (;;) {
    const Token token = child();
    if (token.kind == Kind::Close) break;
    if (token.kind != Kind::Word) refuse("expected an object in a mesh", token.line);
    // Opens a block that a mesh may have once: checks and sets its flag, drops its name and takes
    // the brace. The vertices and faces before it are already read, as the checks in these blocks
    // compare against them.
    const auto once = [&](bool& seen) {
      if (seen) refuse("a second " + std::string(token.text) + " in one mesh", token.line);
      seen = true;
      optionalName();
      expect(Kind::Open, "{");
    };
    if (token.text == "MeshNormals") {
      once(normals);
      // The normals need not be one a vertex: they have a count of their own, and the normal faces
      // point into it.
      const size_t n = count(limits_.vertices, "normals");
      if (n == 0) refuse("normals without a normal");
      out += "MeshNormals {\n" + std::to_string(n) + ";\n";
      for (size_t v = 0; v < n; ++v) numbers(3, out, v + 1 < n ? ";,\n" : ";;\n");
      const size_t line = peek().line;
      if (count(limits_.faces, "normal faces") != faces)
        refuse("normal faces that are not the mesh's faces", line);
      out += std::to_string(faces) + ";\n";
      faceList(n, "normal", true);
      expect(Kind::Close, "}");
      out += "}\n";
    } else if (token.text == "MeshTextureCoords") {
      once(coordinates);
      const size_t line = peek().line;
      if (count(limits_.vertices, "texture coordinates") != vertices)
        refuse("texture coordinates that are not one a vertex", line);
      out += "MeshTextureCoords {\n" + std::to_string(vertices) + ";\n";
      for (size_t v = 0; v < vertices; ++v) numbers(2, out, v + 1 < vertices ? ";,\n" : ";;\n");
      expect(Kind::Close, "}");
      out += "}\n";
    } else if (token.text == "MeshMaterialList") {
      once(materials);
      const size_t kinds = count(limits_.materials, "materials");
      if (kinds == 0) refuse("a material list without a material");
      const size_t line = peek().line;
      const size_t listed = count(faces, "material faces");
      if (listed == 0) refuse("a material list for no face", line);
      // The number of faces is written in place of the number listed. For 4 faces and the list 0,
      // 1 the output says 4 and then 0, 1, 1, 1.
      out += "MeshMaterialList {\n" + std::to_string(kinds) + ";\n" + std::to_string(faces) + ";\n";
      // A shorter list gives the faces after it the last face's material.
      size_t last = 0;
      for (size_t f = 0; f < faces; ++f) {
        if (f < listed) last = index(kinds, "material");
        out += std::to_string(last) + (f + 1 < faces ? ",\n" : ";\n");
      }
      size_t given = 0;
      for (;;) {
        const Token item = child();
        if (item.kind == Kind::Close) break;
        if (item.kind == Kind::Open) refuse("a material named by reference", item.line);
        if (item.kind != Kind::Word) refuse("expected a material", item.line);
        if (item.text != "Material") {
          skipObject();
          continue;
        }
        if (++given > kinds) refuse("more materials than the list counts", item.line);
        optionalName();
        expect(Kind::Open, "{");
        out += "Material {\n";
        numbers(4, out, ";;\n");
        numbers(1, out, ";\n");
        numbers(3, out, ";;\n");
        numbers(3, out, ";;\n");
        // Stays empty when the material names no picture; should it name several, the last one
        // counts.
        std::string texture;
        for (;;) {
          const Token part = child();
          if (part.kind == Kind::Close) break;
          if (part.kind != Kind::Word) refuse("expected an object in a material", part.line);
          if (part.text == "TextureFilename" || part.text == "TextureFileName") {
            optionalName();
            expect(Kind::Open, "{");
            texture = string();
            expect(Kind::Close, "}");
          } else {
            skipObject();
          }
        }
        textures_.push_back(texture);
        out += "}\n";
      }
      // Both directions are checked, since the face list has already been accepted against
      // `kinds`: an index could otherwise point past the last material.
      if (given != kinds) refuse("fewer materials than the list counts", token.line);
      out += "}\n";
    } else if (token.text == "XSkinMeshHeader") {
      once(header);
      out += "XSkinMeshHeader {\n";
      for (const char* what : {"weights a vertex", "weights a face", "bones"})
        out += std::to_string(count(65535, what)) + ";\n";
      expect(Kind::Close, "}");
      out += "}\n";
    } else if (token.text == "SkinWeights") {
      if (++skins > limits_.skinWeights) refuse("too many skin weights", token.line);
      optionalName();
      expect(Kind::Open, "{");
      const size_t line = peek().line;
      const std::string joint = string();
      if (joint.empty()) refuse("skin weights of no joint", line);
      for (const char c : joint)
        if (!WordCharacter(c)) refuse("skin weights of a joint that is not a frame name", line);
      // Noted here and looked up at the end of read(), as the frame may stand later in the file.
      // The joint must exist even when its weights are left out.
      joints_.emplace_back(joint, line);
      const size_t n = count(vertices, "skin weights");
      // Built apart from `out`, so that the block can be read and checked whole and still be left
      // out.
      std::string weights = "SkinWeights {\n\"" + joint + "\";\n" + std::to_string(n) + ";\n";
      for (size_t w = 0; w < n; ++w)
        weights += std::to_string(index(vertices, "vertex")) + (w + 1 < n ? ",\n" : ";\n");
      for (size_t w = 0; w < n; ++w) numbers(1, weights, w + 1 < n ? ",\n" : ";\n");
      numbers(16, weights, ";;\n}\n");
      expect(Kind::Close, "}");
      // Weights for no vertex weigh nothing: they are left out.
      if (n > 0) out += weights;
    } else {
      skipObject();
    }
  }
  out += "}\n";
}

void Reader::animationSet(std::string& out) {
  counted("an animation set");
  const auto setName = optionalName();
  expect(Kind::Open, "{");
  out += "AnimationSet" + (setName ? " " + *setName : std::string()) + " {\n";
  for (;;) {
    const Token token = child();
    if (token.kind == Kind::Close) break;
    if (token.kind != Kind::Word) refuse("expected an animation", token.line);
    if (token.text == "Animation")
      animation(out);
    else
      skipObject();
  }
  out += "}\n";
}

void Reader::animation(std::string& out) {
  counted("an animation");
  optionalName();
  expect(Kind::Open, "{");
  // The keys are collected aside because the joint's reference may follow them in the file, while
  // the output puts it first.
  std::string keys;
  std::optional<std::string> joint;
  for (;;) {
    const Token token = child();
    if (token.kind == Kind::Close) break;
    if (token.kind == Kind::Open) {
      if (joint) refuse("an animation of two joints", token.line);
      joint = name();
      joints_.emplace_back(*joint, token.line);
      expect(Kind::Close, "}");
    } else if (token.kind == Kind::Word && token.text == "AnimationKey") {
      animationKey(keys);
    } else if (token.kind == Kind::Word) {
      skipObject();
    } else {
      refuse("expected an animation key", token.line);
    }
  }
  // The test waits for the closing brace, as the reference may stand anywhere in the block.
  if (!joint) refuse("an animation of no joint");
  out += "Animation {\n{" + *joint + "}\n" + keys + "}\n";
}

void Reader::animationKey(std::string& out) {
  counted("an animation key");
  optionalName();
  expect(Kind::Open, "{");
  const size_t line = peek().line;
  // Types 0 to 4 pass. The type fixes how many values each key has: 4 for type 0, 3 for types 1
  // and 2, and 16 for 3 and 4.
  const size_t type = count(4, "key types");
  // Rotations are quaternions, scales and places vectors, the other two matrices.
  const size_t size = type == 0 ? 4 : type <= 2 ? 3 : 16;
  const size_t keys = count(limits_.keys, "keys");
  if (keys == 0) refuse("an animation key without keys", line);
  out += "AnimationKey {\n" + std::to_string(type) + ";\n" + std::to_string(keys) + ";\n";
  for (size_t k = 0; k < keys; ++k) {
    out += std::to_string(count(INT32_MAX, "ticks of a key")) + ";";
    const size_t at = peek().line;
    // Each key states its own size again, and it must agree with the type; a rotation key at tick
    // 0 is written "0;4;1,0,0,0;;,", the last of the list with ";;;".
    if (count(16, "values of a key") != size) refuse("a key of the wrong size", at);
    out += std::to_string(size) + ";";
    numbers(size, out, k + 1 < keys ? ";;,\n" : ";;;\n");
  }
  expect(Kind::Close, "}");
  out += "}\n";
}

ModelFile Reader::read() {
  if (text_.size() > limits_.fileBytes) refuse("the file is too large", 1);
  // "xof 0303txt 0032": the version and a text file of 32- or 64-bit numbers.
  const std::string_view header = text_.substr(0, 16);
  // The four version characters at 4 to 7 are not compared. Both number widths are accepted, as
  // the numbers are read from text, and the output is headed 0032 either way.
  if (header.size() < 16 || header.substr(0, 4) != "xof " || header.substr(8, 4) != "txt " ||
      (header.substr(12, 4) != "0032" && header.substr(12, 4) != "0064"))
    refuse("not a DirectX text file", 1);
  at_ = 16;
  std::string out = "xof 0303txt 0032\n";
  for (;;) {
    // take() rather than child(): between top-level objects the end of the file is the proper way
    // out.
    const Token token = take();
    if (token.kind == Kind::End) break;
    if (token.kind != Kind::Word) refuse("expected an object", token.line);
    object(token.text, 0, out);
  }
  // Frames and the joints that name them may come in either order, so this can only be checked
  // once the whole file is read.
  for (const auto& [joint, line] : joints_)
    if (!frames_.count(joint)) refuse("no frame is named " + joint, line);
  return ModelFile{std::move(out), std::move(textures_)};
}

}  // namespace

// Turns a refusal into the text of `problem`; the model is assigned only after read() has
// returned, so a refused file leaves no part of one. Other exceptions, such as running out of
// memory, pass through to the caller.
ModelRead ReadModelFile(std::string_view file, const ModelLimits& limits) {
  ModelRead read;
  try {
    read.model = Reader(file, limits).read();
  } catch (const Refusal& refusal) {
    read.problem = refusal.what();
  }
  return read;
}

}  // namespace threed
