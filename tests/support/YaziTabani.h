#pragma once
// The least type size of every printed document, checked on every run of every layout in the test
// programs (TestMain.cpp installs the check with rpt::setRunObserver), so a document added
// later is held to it without a line of its own.
//
// A signed page is read at 6 points at the least. A layout whose columns cannot hold their
// figures at 6 points on its paper is allowed 5 points, named here with the reason. A document
// that does not yet meet its floor is named here with the size it prints today, so it cannot get
// smaller unnoticed; raising it means raising its entry.

#include <algorithm>

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "platform/report/Export.h"
#include "platform/report/LayoutCheck.h"
#include "platform/report/Painter.h"
#include "platform/report/Report.h"
#include "platform/report/RunObserver.h"

namespace mvx::test {

inline constexpr double kOkunurYazi = 6;    // every document
inline constexpr double kSikisikYazi = 5;  // a layout that cannot hold its columns at 6 points on its paper

struct YaziTabani {
  const char* belge;  // the layout's name (Report::name)
  double enKucuk;     // points
  const char* neden;
  // An amount of seven digits or more on one line (a total is laid out wider) may print down to
  // this size in a layout whose amount columns hold six digits at its floor; 0: not allowed.
  double yediHaneliTutar = 0;
};

// Documents under 6 points, by layout name.
inline constexpr YaziTabani kYaziTabanlari[] = {
    {"ArGenelMaasBordrosuA4", 5,
     "A4 payroll: twenty amount columns cannot hold a five-digit amount at 6 pt on A4, nor its name column a name of "
     "31 capitals on two lines over a duty of 30 letters in a line's height",
     5},
    {"ArGenelMaasBordrosuIcmalA4", 5, "A4 payroll summary: twenty-one columns of an institution's seven-digit sums cannot be held at 6 pt on A4"},
};

// No allowance goes under 5 points, neither a document's nor its seven-digit amounts'.
consteval bool YaziTabanlariOkunur() {
  for (const YaziTabani& t : kYaziTabanlari)
    if (t.enKucuk < kSikisikYazi || t.enKucuk > kOkunurYazi ||
        (t.yediHaneliTutar != 0 && t.yediHaneliTutar < kSikisikYazi))
      return false;
  return true;
}
static_assert(YaziTabanlariOkunur(), "a document's type floor is 5 points at the least");

inline YaziTabani BelgeninYaziTabani(const QString& belge) {
  for (const YaziTabani& t : kYaziTabanlari)
    if (belge.compare(QLatin1String(t.belge), Qt::CaseInsensitive) == 0) return t;
  return {"", kOkunurYazi, ""};
}

// "page 1 Detail fldNet \"1.234.567,89\" 4 pt": a line's amount of seven digits or more at `enKucuk`
// points at the least.
inline bool YediHaneliTutar(const QString& satir, double enKucuk) {
  if (enKucuk <= 0 || !satir.contains(QLatin1String(" Detail "))) return false;
  const int bas = satir.indexOf(u'"'), son = satir.lastIndexOf(u'"');
  const QString metin = satir.mid(bas + 1, son - bas - 1);
  if (!rpt::isNumberText(metin)) return false;
  QString tam = metin.section(u',', 0, 0);
  tam.remove(u'.').remove(u'-');
  const QStringList p = satir.mid(son + 1).trimmed().split(u' ');
  return tam.size() >= 7 && p.value(0).replace(u',', u'.').toDouble() >= enKucuk - 1e-6;
}

// Fails the running test when a text of the report's pages prints under its document's floor.
inline void YaziTabaniniDenetle(const rpt::Report& rapor) {
  // With MVX_YAZI_PDF set to a folder, every document run is also written there as a PDF, to be
  // looked at (the last run of a layout stays).
  if (const QString klasor = qEnvironmentVariable("MVX_YAZI_PDF"); !klasor.isEmpty())
    rpt::exportPdf(rapor.document(), klasor + u'/' + rapor.name() + QStringLiteral(".pdf"));
  // A page is held to the floor of the layout whose run made it: a document that gathers the
  // pages of other runs (ArDigerListelerBos) holds each to its own layout's.
  QStringList kucukler;
  double taban = BelgeninYaziTabani(rapor.name()).enKucuk;
  for (int i = 0; i < rapor.document().count(); ++i) {
    const rpt::Page& sayfa = rapor.document().page(i);
    const YaziTabani t = BelgeninYaziTabani(sayfa.layout.isEmpty() ? rapor.name() : sayfa.layout);
    taban = std::min(taban, t.enKucuk);
    for (const QString& s : rpt::textsSmallerThan(sayfa, i + 1, t.enKucuk))
      if (!YediHaneliTutar(s, t.yediHaneliTutar)) kucukler << s;
  }
  if (kucukler.isEmpty()) return;
  double enKucuk = 1000;
  for (const QString& s : kucukler) {
    const int son = s.lastIndexOf(QLatin1String(" pt"));
    const int bas = s.lastIndexOf(u' ', son - 1);
    enKucuk = std::min(enKucuk, s.mid(bas + 1, son - bas - 1).replace(u',', u'.').toDouble());
  }
  // Each control once (a detail field prints on every line).
  QStringList kontroller;
  for (const QString& s : kucukler) {
    const QStringList p = s.split(u' ');
    const QString k = p.value(2) + u' ' + p.value(3) + u' ' + p.value(p.size() - 2) + QStringLiteral(" pt");
    if (!kontroller.contains(k)) kontroller << k;
  }
  ADD_FAILURE() << "YAZI " << rapor.name().toStdString() << " " << kucukler.size() << " texts under " << taban
                << " pt, the smallest " << enKucuk << " pt, first: " << kucukler.first().toStdString() << "\n  "
                << kontroller.join(QStringLiteral("\n  ")).toStdString();
}

}  // namespace mvx::test
