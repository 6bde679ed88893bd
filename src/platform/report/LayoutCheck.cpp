#include "platform/report/LayoutCheck.h"

#include "platform/report/Painter.h"

namespace rpt {

namespace {

QString points(double size) { return QString::number(size).replace(u'.', u','); }

}  // namespace

QStringList numbersNotFitting(const Document& document) {
  QStringList out;
  for (int i = 0; i < document.count(); ++i)
    for (const Item& item : document.page(i).items) {
      const TextItem* text = item.asText();
      if (!text || !isNumberText(text->text)) continue;
      TextItem t = *text;
      fitNumber(t);  // also items made outside a run
      if (t.fit == Fit::Whole) continue;
      QString line = QStringLiteral("page %1 %2 %3 \"%4\" ").arg(i + 1).arg(item.section, item.name, t.text);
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
      if (t.fit != Fit::Over) continue;
      out << QStringLiteral("page %1 %2 %3 \"%4\" %5 pt over")
                 .arg(i + 1)
                 .arg(item.section, item.name, t.text, points(t.font.size));
    }
  return out;
}

}  // namespace rpt
