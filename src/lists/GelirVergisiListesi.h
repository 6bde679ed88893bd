#pragma once
// "VERGİ LİSTESİ": the income-tax list of the month (ArGelirVergisiListesi), printed for the
// income-tax base list and the child-count list. They hand over their rows (person, name, the
// cumulative base they worked out, the tick) and the five salary kinds ticked (Check1: 0 "Normal
// Maaş", 1 "Fark", 2 "Ekders", 3 "Terfi", 4 "Kistel"); nothing is read from their forms.
//
// For each ticked person the month's base, the base and the tax in each bracket of the month (up to
// five, as many as the result rows keep), the minimum-wage exemption of the tax and the month's
// income tax are added up over the kinds: the normal month, the difference periods that belong to
// the month (the first row of each), the extra lessons (their tax in the bracket they start in and
// the next one), the promotions of the month and the working year (every row) and the partial
// month. The brackets' taxes less the exemption are the month's tax. A person whose month's tax
// comes out 0 is not printed but his figures count in the totals. The bracket rates are the
// month's brackets in the engine's order (the open top bracket last). Every source is read once
// before the layout is made; what cannot be read is named.

#include <QDate>
#include <QList>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

#include "common/Donem.h"
#include "platform/money/Para.h"
#include "platform/report/Report.h"

namespace GelirVergisiListesi {

struct Kisi {
  qint32 no = 0;
  QString ad;
  Para kumulatifMatrah;  // the cumulative base the caller worked out (its grid's column 5)
  bool isaretli = true;
};

struct Turler {
  bool normal = false, fark = false, ekders = false, terfi = false, kistel = false;
};

// The brackets a result row keeps (Per_Gelir_Vergisi_Dilim_1..5, Per_GelirVergisi1..5).
inline constexpr int kEnFazlaDilim = 5;

// The figures of a person (columns of the list).
struct Satir {
  qint32 no = 0;
  QString ad, vergiNo;
  Para kumulatif, matrah, vergi;
  std::array<Para, kEnFazlaDilim> dilimMatrahi{}, dilimVergisi{};
  Para istisna;  // the tax the minimum-wage exemption took off the brackets' taxes
  bool basilir() const { return !vergi.isZero(); }
};

struct Sonuc {
  std::vector<Satir> satirlar;           // every ticked person, in order
  std::vector<float> oranlar;            // the rates of the month's brackets (at most kEnFazlaDilim)
  bool istisnali = false;                // the month is under the minimum-wage exemption's rules
  QStringList uyarilar;
};

// Gathers the figures of the ticked persons. Database errors of a source are named in uyarilar.
Sonuc Topla(const Donem& donem, const QList<Kisi>& kisiler, const Turler& turler);

// The layout over gathered figures; `tarih` is the day of printing.
std::unique_ptr<rpt::Report> RaporYap(const Donem& donem, const Sonuc& sonuc, const QDate& tarih);

}  // namespace GelirVergisiListesi
