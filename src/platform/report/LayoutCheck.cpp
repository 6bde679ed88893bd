/*
 * Walks the items of laid-out pages and returns one line of text per finding, so an empty list
 * means that the check passed. The checks on size and fit run the fitting on a copy of each text
 * and leave the document as it was. The checks on overlap and edges work from ink rectangles. For
 * texts on rules, borders, straight lines and boxes are first turned into rectangles as thick as
 * they print, and the lines of each text are then tested against these.
 */
#include "platform/report/LayoutCheck.h"

#include "platform/report/Painter.h"

#include <algorithm>
#include <cmath>

namespace rpt {

namespace {

// Sizes and distances are shown with a decimal comma, so 4.5 becomes "4,5"; expected strings in
// tests must use the same form.
QString points(double size) { return QString::number(size).replace(u'.', u','); }

}  // namespace

QStringList numbersNotFitting(const Document& document) {
  QStringList out;
  for (int i = 0; i < document.count(); ++i)
    for (const Item& item : document.page(i).items) {
      const TextItem* text = item.asText();
      // Numbers and other texts are split between this check and textsNotFitting by the same
      // isNumberText test, so no text is reported by both.
      if (!text || !isNumberText(text->text)) continue;
      TextItem t = *text;
      fitNumber(t);  // also items made outside a run
      if (t.fit == Fit::Whole) continue;
      QString line = QStringLiteral("page %1 %2 %3 \"%4\" ").arg(i + 1).arg(item.section, item.name, t.text);
      // A number replaced by hashes has no useful size to report; otherwise the size it was
      // reduced to is shown.
      line += t.fit == Fit::Hashes ? QStringLiteral("###") : QStringLiteral("%1 pt").arg(points(t.font.size));
      out << line;
    }
  return out;
}

QStringList textsNotFitting(const Document& document) {
  QStringList out;
  for (int i = 0; i < document.count(); ++i)
    for (const Item& item : document.page(i).items) {
      const TextItem* text = item.asText();
      if (!text || isNumberText(text->text)) continue;
      TextItem t = *text;
      fitText(t);  // also items made outside a run
      // A text that was only set smaller still fits its box and is no finding here;
      // textsSmallerThan is the check for that.
      if (t.fit != Fit::Over) continue;
      // Section, name and text go in with a single arg call, so a "%5" that happens to stand in a
      // text is printed as it is and not replaced by the size.
      out << QStringLiteral("page %1 %2 %3 \"%4\" %5 pt over")
                 .arg(i + 1)
                 .arg(item.section, item.name, t.text, points(t.font.size));
    }
  return out;
}

QStringList textsSmallerThan(const Document& document, double least) {
  QStringList out;
  for (int i = 0; i < document.count(); ++i) out << textsSmallerThan(document.page(i), i + 1, least);
  return out;
}

QStringList textsSmallerThan(const Page& page, int number, double least) {
  QStringList out;
  for (const Item& item : page.items) {
    const TextItem* text = item.asText();
    // Blank text prints no letters, so its size does not matter.
    if (!text || text->text.trimmed().isEmpty()) continue;
    TextItem t = *text;
    // Also items made outside a run.
    if (isNumberText(t.text)) fitNumber(t);
    else fitText(t);
    // The tolerance absorbs rounding in the floating-point size: with a limit of 5, a size of
    // 4.9999999 passes and 4.95 is reported.
    if (t.font.size >= least - 1e-6) continue;
    out << QStringLiteral("page %1 %2 %3 \"%4\" %5 pt")
               .arg(number)
               .arg(item.section, item.name, t.text, points(t.font.size));
  }
  return out;
}

QStringList inkNearEdges(const Document& document, Twips margin) {
  QStringList out;
  for (int i = 0; i < document.count(); ++i) {
    const Page& page = document.page(i);
    for (const Item& item : page.items) {
      QRect ink = inkRect(item);
      if (const TextItem* t = item.asText()) {
        // inkRect gives only the box of a text, so the letters that run past it are added here.
        if (t->fit == Fit::Over) ink |= textInk(*t);
        // A frame is centred on the edge of the box, so half its weight lies outside. Twips are
        // whole numbers: a weight of 15 adds 7 on each side.
        if (t->border.any()) ink.adjust(-t->border.weight / 2, -t->border.weight / 2, t->border.weight / 2, t->border.weight / 2);
      } else if (const LineItem* l = item.asLine()) {
        ink.adjust(-l->weight / 2, -l->weight / 2, l->weight / 2, l->weight / 2);
      } else if (const BoxItem* b = item.asBox(); b && !ink.isEmpty()) {
        // A box without an area is not widened, since that would turn it into ink and get it
        // reported.
        ink.adjust(-b->weight / 2, -b->weight / 2, b->weight / 2, b->weight / 2);
      }
      if (ink.isEmpty()) continue;
      // The right and bottom gaps use x + width and y + height, because QRect::right() and
      // bottom() lie one unit short of the real edge. A gap is negative when the ink runs off the
      // paper, which also counts as too near.
      const std::pair<const char*, Twips> sides[] = {{"left", ink.left()},
                                                     {"right", page.size.width() - (ink.x() + ink.width())},
                                                     {"top", ink.top()},
                                                     {"bottom", page.size.height() - (ink.y() + ink.height())}};
      // One item can give up to four lines, one for each side. The gap is converted to millimetres
      // and rounded to a tenth: 142 twips * 10 / 56.7 is 25.04, rounded to 25 and shown as "2,5
      // mm".
      for (const auto& [side, gap] : sides)
        if (gap < margin)
          out << QStringLiteral("page %1 %2 %3 %4 %5 mm")
                     .arg(i + 1)
                     .arg(item.section, item.name, QLatin1String(side),
                          points(std::round(gap * 10 / 56.7) / 10));
    }
  }
  return out;
}

QStringList textsOverprinting(const Document& document, const QStringList& sections) {
  // An empty list lets all sections through. Otherwise a prefix is enough, so "GroupHeader" also
  // selects a section named "GroupHeader1".
  const auto compared = [&](const QString& section) {
    return sections.isEmpty() || std::any_of(sections.begin(), sections.end(), [&](const QString& s) {
             return section.startsWith(s, Qt::CaseInsensitive);
           });
  };
  QStringList out;
  for (int i = 0; i < document.count(); ++i) {
    // The letters of each text, word by word: a form's mark set in the blanks of a caption prints
    // over nothing.
    std::vector<std::pair<const Item*, QList<QRect>>> inks;
    // Texts without any ink parts are left out, which also shortens the pairwise comparison below.
    // The stored pointers refer to items of the document, which must not change meanwhile.
    for (const Item& item : document.page(i).items)
      if (const TextItem* t = item.asText(); t && compared(item.section))
        if (QList<QRect> parts = textInkParts(*t); !parts.isEmpty()) inks.emplace_back(&item, std::move(parts));
    // Two texts meet as soon as one part of the first intersects one part of the second;
    // overlapping boxes alone are not enough.
    const auto meet = [](const QList<QRect>& a, const QList<QRect>& b) {
      return std::any_of(a.begin(), a.end(), [&](const QRect& r) {
        return std::any_of(b.begin(), b.end(), [&](const QRect& s) { return r.intersects(s); });
      });
    };
    // The inner loop starts after the outer one, so each pair is tested once and no text is
    // compared with itself.
    for (size_t a = 0; a < inks.size(); ++a)
      for (size_t b = a + 1; b < inks.size(); ++b)
        if (meet(inks[a].second, inks[b].second))
          out << QStringLiteral("page %1 %2 %3 / %4 %5")
                     .arg(i + 1)
                     .arg(inks[a].first->section, inks[a].first->name, inks[b].first->section, inks[b].first->name);
  }
  return out;
}

namespace {

// A rule as printed: its ink with its weight, and where it came from.
struct Rule {
  // In page coordinates, already widened by half the weight on all sides.
  QRectF ink;
  // Points into the page given to rulesOf, so a Rule must not outlive that page or a change of its
  // items.
  const Item* item;
  const char* side;
};

std::vector<Rule> rulesOf(const Page& page) {
  std::vector<Rule> out;
  const auto add = [&](QPointF a, QPointF b, Twips weight, const Item& item, const char* side) {
    // A weight of 0 counts as 1, so that the thinnest rule still has an area that can intersect
    // something.
    const qreal half = std::max<Twips>(weight, 1) / 2.0;
    // Normalizing allows lines drawn from right to left or upwards. A rule from (100, 500) to
    // (300, 500) with weight 15 covers x 92.5 to 307.5 and y 492.5 to 507.5.
    out.push_back({QRectF(a, b).normalized().adjusted(-half, -half, half, half), &item, side});
  };
  for (const Item& item : page.items) {
    if (const TextItem* t = item.asText()) {
      if (!t->border.any()) continue;
      // As a QRectF the bottom and right edges lie at y + height and x + width, where the frame is
      // drawn; the corners of the QRect would be one twip short.
      const QRectF r(t->rect);
      if (t->border.top) add(r.topLeft(), r.topRight(), t->border.weight, item, "top");
      if (t->border.bottom) add(r.bottomLeft(), r.bottomRight(), t->border.weight, item, "bottom");
      if (t->border.left) add(r.topLeft(), r.bottomLeft(), t->border.weight, item, "left");
      if (t->border.right) add(r.topRight(), r.bottomRight(), t->border.weight, item, "right");
    } else if (const LineItem* l = item.asLine()) {
      // A slanted rule (a form's cross-out) is no rule of a cell.
      if (l->a.x() == l->b.x() || l->a.y() == l->b.y()) add(l->a, l->b, l->weight, item, "line");
    } else if (const BoxItem* b = item.asBox(); b && !b->rect.isEmpty()) {
      const QRectF r(b->rect);
      add(r.topLeft(), r.topRight(), b->weight, item, "top");
      add(r.bottomLeft(), r.bottomRight(), b->weight, item, "bottom");
      add(r.topLeft(), r.bottomLeft(), b->weight, item, "left");
      add(r.topRight(), r.bottomRight(), b->weight, item, "right");
    }
  }
  return out;
}

}  // namespace

QStringList textsOnRules(const Page& page, int number) {
  QStringList out;
  // Collected once for the page and then tested against each of its texts, whose own frames are
  // among the rules.
  const std::vector<Rule> rules = rulesOf(page);
  for (const Item& item : page.items) {
    const TextItem* given = item.asText();
    if (!given || given->text.trimmed().isEmpty()) continue;
    TextItem t = *given;
    // Also items made outside a run.
    if (t.fit == Fit::Whole) {
      // A text already marked as smaller, hashes or over keeps the size and mark it was given;
      // only one still marked whole goes through the fitting.
      fitNumber(t);
      fitText(t);
    }
    const QList<QRectF> lines = textLines(t);
    if (lines.isEmpty()) continue;
    const QRectF cell(t.rect);
    for (const Rule& rule : rules) {
      // The rules of the text's cell: those that run through or along its box.
      if (!rule.ink.intersects(cell)) continue;
      // Crossing the box is not enough: at least one printed line of the text must intersect the
      // rule. A text on two rules gives two findings.
      if (std::none_of(lines.begin(), lines.end(), [&](const QRectF& l) { return l.intersects(rule.ink); })) continue;
      out << QStringLiteral("page %1 %2 %3 \"%4\" %5 pt on %6 %7 %8")
                 .arg(number)
                 .arg(item.section, item.name, t.text, points(t.font.size), rule.item->section, rule.item->name,
                      QLatin1String(rule.side));
    }
  }
  return out;
}

QStringList textsOnRules(const Document& document) {
  QStringList out;
  for (int i = 0; i < document.count(); ++i) out << textsOnRules(document.page(i), i + 1);
  return out;
}

}  // namespace rpt
