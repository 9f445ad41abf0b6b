// make_fractals: computes the pictures of the relation-type picker, one escape-time or Newton
// fractal per relation type, so that the repository holds the formulas rather than pictures.
//   Images/Fractals/Fractal<NNN>.jpg   800 x 600, NNN the type number in three digits; the
//   picker's "Show Large" window shows them at their own size and is as large
// The types and the shapes they are named after:
//   0 a singularity, 1 a globe, 2 the Mandelbrot set, 3 and 8 Nova sets, 4 a Talis set,
//   9 to 11 higher-power Mandelbrot and Julia sets, 18 to 25 Newton-Mandelbrot sets, the
//   Newton variations (5 to 7, 36 to 45, 62 to 78, 86 to 89) Newton basins of z^k - 1, and the
//   Tuvel types (102 to 117) Julia sets whose constant walks around a circle.
//
// Usage: make_fractals <data root folder>
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace {

using Complex = std::complex<double>;
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr double kScale = kWidth / 480.0;  // the drawn pictures' lengths are given for 480 wide
constexpr int kIterations = 64;

const std::vector<int> kTypes = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,   10,  11,  18,  19,  20,  21,  22,  23,  24,  25,  36,
    37, 38, 39, 40, 41, 42, 43, 44, 45, 62,  63,  64,  65,  66,  67,  68,  69,  70,  71,  72,  73,
    74, 75, 76, 77, 78, 86, 87, 88, 89, 102, 104, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117};

// A violet palette turned by `hue`: dark for points that never escape, bright bands for the
// speed of escape.
QRgb Shade(double t, int hue, bool inside) {
  if (inside) return qRgb(18, 6, 34);
  const double band = 0.5 + 0.5 * std::sin(t * 0.35);
  return QColor::fromHsv((hue + static_cast<int>(t * 4)) % 360, 140 + static_cast<int>(90 * band),
                         90 + static_cast<int>(160 * std::min(1.0, t / 24.0)))
      .rgb();
}

// Renders the plane around `centre` (`span` wide) with `iterate`, which gives the smooth
// escape count of one point, or a negative number for a point inside.
QImage Plane(Complex centre, double span, int hue, const std::function<double(Complex)>& iterate) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  const double step = span / kWidth;
  for (int y = 0; y < kHeight; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kWidth; ++x) {
      const Complex point(centre.real() + (x - kWidth / 2) * step,
                          centre.imag() + (y - kHeight / 2) * step);
      const double t = iterate(point);
      line[x] = Shade(t, hue, t < 0);
    }
  }
  return image;
}

// The smooth escape count of z -> z^power + c.
double Escape(Complex z, Complex c, int power) {
  for (int n = 0; n < kIterations; ++n) {
    z = std::pow(z, power) + c;
    const double size = std::norm(z);
    if (size > 256) return n + 1 - std::log2(std::log2(size) / 2);
  }
  return -1;
}

// Newton's method on z^k - 1 with relaxation `a` (and `c` added after each step for the Nova
// forms): the number of steps to settle, offset by the root it settles on.
double Newton(Complex z, int k, Complex a, Complex c) {
  for (int n = 0; n < kIterations; ++n) {
    const Complex power = std::pow(z, k - 1);
    if (std::norm(power) < 1e-12) return -1;
    const Complex next = z - a * (power * z - 1.0) / (double(k) * power) + c;
    if (std::norm(next - z) < 1e-8) {
      const double root = std::arg(next) / (2 * M_PI) * k;
      return n * 1.5 + 8 * std::fmod(root + k, double(k));
    }
    z = next;
  }
  return -1;
}

QImage Singularity() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(qRgb(10, 2, 24));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(kWidth / 2.0, kHeight / 2.0);
  for (int ray = 0; ray < 48; ++ray) {
    const double angle = ray * M_PI / 24;
    painter.setPen(QPen(QColor(200, 150, 255, 40 + (ray % 3) * 30), 1));
    painter.drawLine(centre, centre + QPointF(std::cos(angle), std::sin(angle)) * 400 * kScale);
  }
  QRadialGradient glow(centre, 150 * kScale);
  glow.setColorAt(0, QColor(255, 255, 255));
  glow.setColorAt(0.08, QColor(230, 190, 255));
  glow.setColorAt(0.4, QColor(120, 40, 200, 120));
  glow.setColorAt(1, QColor(0, 0, 0, 0));
  painter.fillRect(image.rect(), glow);
  return image;
}

QImage Globe() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(qRgb(14, 4, 30));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(kWidth / 2.0, kHeight / 2.0);
  const double radius = 150 * kScale;
  QRadialGradient shade(centre - QPointF(50, 50) * kScale, radius * 1.6);
  shade.setColorAt(0, QColor(226, 190, 255));
  shade.setColorAt(0.5, QColor(120, 50, 190));
  shade.setColorAt(1, QColor(30, 6, 60));
  painter.setBrush(shade);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(centre, radius, radius);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(240, 220, 255, 90), 1.2));
  for (int n = 1; n < 6; ++n) {
    const double across = radius * std::cos(n * M_PI / 12);  // meridians
    painter.drawEllipse(centre, radius - across + 1, radius);
    const double y = radius * std::sin((n - 3) * M_PI / 7);  // parallels
    const double half = std::sqrt(std::max(0.0, radius * radius - y * y));
    painter.drawEllipse(QPointF(centre.x(), centre.y() + y), half, half * 0.18);
  }
  return image;
}

QImage Fractal(int type) {
  const int index =
      static_cast<int>(std::find(kTypes.begin(), kTypes.end(), type) - kTypes.begin());
  const int hue = (260 + index * 23) % 360;
  switch (type) {
    case 0: return Singularity();
    case 1: return Globe();
    case 2: return Plane({-0.6, 0}, 3.2, hue, [](Complex c) { return Escape(0, c, 2); });
    case 3: return Plane({-0.4, 0}, 2.4, hue, [](Complex c) { return Newton(1.0, 3, 1.0, c); });
    case 4:
      return Plane({-0.4, 0}, 3.6, hue, [](Complex c) {
        Complex z = 0;
        for (int n = 0; n < kIterations; ++n) {
          z = z * z / (z + 1.0) + c;
          if (std::norm(z) > 256) return double(n);
        }
        return -1.0;
      });
    case 8: return Plane({0, 0}, 3.0, hue, [](Complex z) { return Newton(z, 3, 0.6, 0.2); });
    case 9: return Plane({0, 0}, 3.0, hue, [](Complex c) { return Escape(0, c, 3); });
    case 10: return Plane({0, 0}, 3.0, hue, [](Complex c) { return Escape(0, c, 4); });
    case 11:
      return Plane({0, 0}, 3.0, hue, [](Complex z) { return Escape(z, Complex(0.48, 0.52), 4); });
    default: break;
  }
  if (type >= 18 && type <= 25) {  // Newton-Mandelbrot: Newton's method on z^3 + (c-1)z - c
    const double zoom = 4.0 / (1 + (type - 18) * 0.35);
    return Plane({(type - 18) * 0.05, 0}, zoom, hue, [](Complex c) {
      Complex z = 0;
      for (int n = 0; n < kIterations; ++n) {
        const Complex derivative = 3.0 * z * z + c - 1.0;
        if (std::norm(derivative) < 1e-12) return -1.0;
        const Complex next = z - (z * z * z + (c - 1.0) * z - c) / derivative;
        if (std::norm(next - z) < 1e-8) return n * 2.0 + (std::norm(next - 1.0) < 1e-3 ? 20 : 0);
        z = next;
      }
      return -1.0;
    });
  }
  if (type >= 102) {  // Tuvel: Julia sets of z^2 + c, c walking around a circle
    const double angle = (type - 102) * 2 * M_PI / 16;
    const Complex c = std::polar(0.7885, angle);
    return Plane({0, 0}, 3.2, hue, [c](Complex z) { return Escape(z, c, 2); });
  }
  // The Newton variations: the degree and the relaxation change from one to the next.
  const int k = 3 + index % 5;
  const Complex relaxation(1.0 + 0.12 * (index % 4), 0.08 * (index % 3));
  return Plane({0, 0}, 3.0 - 0.03 * (index % 7), hue,
               [k, relaxation](Complex z) { return Newton(z, k, relaxation, 0); });
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fractals <data root folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]) + "/Images/Fractals";
  QDir().mkpath(folder);
  // The pictures are computed on a few threads at once, each taking the next type.
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  const auto work = [&] {
    for (std::size_t i = next++; i < kTypes.size(); i = next++) {
      const QString path = folder + QString::asprintf("/Fractal%03d.jpg", kTypes[i]);
      if (!Fractal(kTypes[i]).save(path, "JPG", 88)) {
        std::fprintf(stderr, "make_fractals: cannot write %s\n", qPrintable(path));
        failed = true;
      }
    }
  };
  std::vector<std::thread> workers;
  for (unsigned n = 0; n < std::clamp(std::thread::hardware_concurrency(), 1u, 4u); ++n)
    workers.emplace_back(work);
  for (std::thread& worker : workers) worker.join();
  return failed ? 1 : 0;
}
