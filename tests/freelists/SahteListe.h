#pragma once
// A list for the bulk listing's tests: it loads the month's persons and prints one page with its
// name in the header and one line per ticked person, in the grid's order.

#include <stdexcept>

#include "common/ListeMotoru.h"
#include "deductions/DigerKesintiListeleri.h"
#include "freelists/TopluListeleme.h"
#include "platform/report/Report.h"

namespace mvx::test {

// One page: the list's name in the header, then one line per person it was handed.
class SahteRapor : public rpt::Report {
 public:
  SahteRapor(const QString& ad, const QStringList& kisiler) : rpt::Report(QStringLiteral("SahteRapor")), kisiler_(kisiler) {
    title = ad;
    setDataMode(rpt::DataMode::Unbound);
    pageHeader().height = 300;
    pageHeader().addLabel(QStringLiteral("lblAd"), {0, 0, 5000, 255}, ad);
    detail().height = 255;
    detail().addText(QStringLiteral("fldKisi"), {0, 0, 5000, 255});
  }

 protected:
  void reportStart() override { i_ = 0; }
  void fetchData(bool& eof) override {
    if (i_ >= kisiler_.size()) {
      eof = true;
      return;
    }
    ctl(QStringLiteral("fldKisi")).text = kisiler_[i_++];
  }

 private:
  QStringList kisiler_;
  qsizetype i_ = 0;
};

// A list of the month's persons that prints the ticked ones; `hata` makes its loading fail.
class SahteListe : public liste::ListeMotoru {
 public:
  SahteListe(const Donem& donem, QString ad, bool hata = false)
      : ListeMotoru(QStringLiteral("frmSahte"), DigerListeler::KesintiListesi::sIsaret), donem_(donem), ad_(std::move(ad)),
        hata_(hata) {}
  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return DigerListeler::KesintiListesi::sNo; }

 protected:
  void personelleriOku() override {
    if (hata_) throw std::runtime_error("okunamadı");
    DigerListeler::KisiSecimiYukle(*this, donem_);
  }
  std::unique_ptr<rpt::Report> raporOlustur(liste::ListeIlerleme&) override {
    QStringList kisiler;
    for (int r : secim().isaretliSatirlar()) kisiler << personel().text(r, 1);
    return std::make_unique<SahteRapor>(QStringLiteral("%1 %2").arg(donem_.KurumNo).arg(ad_), kisiler);
  }

 private:
  Donem donem_;
  QString ad_;
  bool hata_;
};

// Registers a fake list for the row.
inline void sahteListeKaydet(int satir, const char* ad, bool hata = false) {
  TopluListeleme::Liste l;
  l.motor = [ad, hata](const Donem& d, const Kesintiler::KaynakSecimi&) {
    return std::make_unique<SahteListe>(d, QString::fromLatin1(ad), hata);
  };
  TopluListeleme::ListeKaydet(satir, l);
}

// Each page as "<list>: <persons>".
inline QStringList sahteSayfalar(const rpt::Report& r) {
  QStringList l;
  for (int i = 0; i < r.document().count(); ++i) {
    QStringList k;
    for (const auto* t : r.document().page(i).texts("fldKisi")) k << t->text;
    l << r.document().page(i).text("lblAd") + ": " + k.join(u',');
  }
  return l;
}

}  // namespace mvx::test
