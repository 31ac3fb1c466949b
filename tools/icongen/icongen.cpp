// icongen: draws the small icons of the interview pages into a folder.
//
//   icongen <folder>
//
// back.bmp, forward.bmp and jump.bmp are the arrows at the foot of every page
// (walk back, walk forward, open the list of visited pages), add.bmp the icon
// that adds a copy of a form, circle3.bmp the go icon of a form's pages and
// couple6.bmp the icon that splits a slip with the spouse. Each is 20 by 20
// pixels, 32-bit with an alpha channel (so it sits on the taxpayer's white
// page and on the spouse's yellow one alike), drawn from a few shapes with
// 4 x 4 samples per pixel for smooth edges. A file is only written when its
// bytes changed.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kSize = 20;
constexpr int kSamples = 4;

struct Colour {
    double r, g, b;
};

// One shape of an icon: where it covers (in pixel coordinates, y down) and its colour.
struct Shape {
    std::function<bool(double, double)> covers;
    Colour colour;
};

std::function<bool(double, double)> disc(double cx, double cy, double r) {
    return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

std::function<bool(double, double)> box(double x0, double y0, double x1, double y1) {
    return [=](double x, double y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}

// A shape cut off flat below a line.
std::function<bool(double, double)> above(std::function<bool(double, double)> f, double yMax) {
    return [=](double x, double y) { return y <= yMax && f(x, y); };
}

// A triangle, its corners in any order.
std::function<bool(double, double)> triangle(double ax, double ay, double bx, double by, double cx, double cy) {
    return [=](double x, double y) {
        auto side = [](double px, double py, double qx, double qy, double x, double y) {
            return (qx - px) * (y - py) - (qy - py) * (x - px);
        };
        double d1 = side(ax, ay, bx, by, x, y), d2 = side(bx, by, cx, cy, x, y), d3 = side(cx, cy, ax, ay, x, y);
        bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        return !(neg && pos);
    };
}

// The icon as a 32-bit bitmap file with alpha (BITMAPV4HEADER, bit fields).
std::string render(const std::vector<Shape>& shapes) {
    auto put16 = [](std::string& s, std::uint16_t v) {
        s += static_cast<char>(v & 0xFF);
        s += static_cast<char>(v >> 8);
    };
    auto put32 = [](std::string& s, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const std::uint32_t header = 14 + 108, pixels = kSize * kSize * 4;
    std::string out;
    out += "BM";
    put32(out, header + pixels);
    put32(out, 0);
    put32(out, header);
    put32(out, 108);  // BITMAPV4HEADER
    put32(out, kSize);
    put32(out, kSize);  // bottom-up rows
    put16(out, 1);
    put16(out, 32);
    put32(out, 3);  // BI_BITFIELDS
    put32(out, pixels);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0x00FF0000);
    put32(out, 0x0000FF00);
    put32(out, 0x000000FF);
    put32(out, 0xFF000000);
    put32(out, 0x73524742);  // sRGB
    out.append(36 + 12, '\0');  // end points and gamma, unused with sRGB
    for (int row = kSize - 1; row >= 0; --row) {
        for (int col = 0; col < kSize; ++col) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    double x = col + (sx + 0.5) / kSamples, y = row + (sy + 0.5) / kSamples;
                    const Shape* top = nullptr;
                    for (const Shape& s : shapes)
                        if (s.covers(x, y)) top = &s;  // later shapes lie on earlier ones
                    if (!top) continue;
                    r += top->colour.r;
                    g += top->colour.g;
                    b += top->colour.b;
                    a += 1;
                }
            // Colours premultiplied by the samples covered, then divided back.
            auto channel = [&](double v) { return static_cast<char>(a > 0 ? std::lround(v / a) : 0); };
            out += channel(b);
            out += channel(g);
            out += channel(r);
            out += static_cast<char>(std::lround(255.0 * a / (kSamples * kSamples)));
        }
    }
    return out;
}

void writeIfChanged(const fs::path& path, const std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (in && std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) == bytes) return;
    fs::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        out << bytes;
        if (!out.flush()) throw std::runtime_error("cannot write " + tmp.string());
    }
    fs::rename(tmp, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: icongen <folder>\n";
        return 2;
    }
    const Colour blue{42, 110, 187}, green{46, 150, 70}, orange{224, 128, 32}, white{255, 255, 255},
        spouseBlue{40, 80, 220}, taxpayerGreen{30, 150, 60};
    const double c = kSize / 2.0, r = kSize / 2.0 - 0.5;
    const std::vector<std::pair<const char*, std::vector<Shape>>> icons = {
        {"back.bmp", {{disc(c, c, r), blue}, {triangle(4.5, 10, 10.5, 4.5, 10.5, 15.5), white}, {box(10, 8, 15.5, 12), white}}},
        {"forward.bmp",
         {{disc(c, c, r), blue}, {triangle(15.5, 10, 9.5, 4.5, 9.5, 15.5), white}, {box(4.5, 8, 10, 12), white}}},
        // The list of visited pages: three lines of a list.
        {"jump.bmp",
         {{disc(c, c, r), blue},
          {box(5, 5.5, 7, 7.5), white},
          {box(8.5, 5.5, 15, 7.5), white},
          {box(5, 9, 7, 11), white},
          {box(8.5, 9, 15, 11), white},
          {box(5, 12.5, 7, 14.5), white},
          {box(8.5, 12.5, 15, 14.5), white}}},
        {"add.bmp", {{disc(c, c, r), green}, {box(8.75, 4.5, 11.25, 15.5), white}, {box(4.5, 8.75, 15.5, 11.25), white}}},
        // Go to the pages of a form: a chevron in an orange circle.
        {"circle3.bmp",
         {{disc(c, c, r), orange},
          {triangle(7, 4.5, 14.5, 10, 7, 15.5), white},
          {triangle(7, 7.8, 11.5, 10, 7, 12.2), orange}}},
        // Split with the spouse: two people, the taxpayer green and the spouse blue.
        {"couple6.bmp",
         {{disc(6.5, 5.5, 3), taxpayerGreen},
          {above(disc(6.5, 15.5, 5.5), 18.5), taxpayerGreen},
          {disc(13.5, 5.5, 3), spouseBlue},
          {above(disc(13.5, 15.5, 5.5), 18.5), spouseBlue}}},
    };
    try {
        fs::create_directories(argv[1]);
        for (const auto& [name, shapes] : icons) writeIfChanged(fs::path(argv[1]) / name, render(shapes));
    } catch (const std::exception& e) {
        std::cerr << "icongen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
