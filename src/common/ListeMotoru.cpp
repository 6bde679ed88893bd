/*
 * Runs one list from its selection grid to a finished layout. A load first stores the month's
 * persons in yukleme_ and then lets the list read its rows; a print run takes the ticked rows,
 * looks up their numbers in that stored load and does its work inside an act on them. The load
 * must therefore come before a print run of a list of persons, and the rows must belong to the
 * load held in yukleme_.
 */
#include "common/ListeMotoru.h"

#include "common/Hata.h"
#include "common/Okuyucular.h"

namespace mvx::liste {

// The tick object works on personel_ and formats it in its constructor, so personel_ has to stay
// declared before secim_.
ListeMotoru::ListeMotoru(const QString& listeAdi, int isaretSutunu)
    : listeAdi_(listeAdi), secim_(personel_, isaretSutunu) {}

ListeMotoru::~ListeMotoru() = default;

void ListeMotoru::kisileriListele() {
  if (kisiSutunu()) yukleme_ = Numaralama::ListeYuklemesi::ayin(donem().BordroDb, donem().Ay);
}

void ListeMotoru::personelYukle() {
  kisileriListele();
  personelleriOku();
}

void ListeMotoru::yenidenYukle() {
  const std::optional<int> sutun = kisiSutunu();
  if (!sutun) {
    personelYukle();
    return;
  }
  // The ticks as the officer left them, by the number each person was listed at.
  QHash<qint32, QString> isaretler;
  for (int r = 1; r <= personel_.maxRows(); ++r)
    isaretler.insert(qint32(MGenel::NullToCurrency(personel_.text(r, *sutun)).toLongBankers()),
                     personel_.text(r, secim_.isaretSutunu()));
  // A copy, because personelYukle() overwrites yukleme_ and the old numbers can then no longer be
  // matched to the new ones.
  const Numaralama::ListeYuklemesi onceki = yukleme_;
  personelYukle();
  const QHash<qint32, qint32> oncekiNo = yukleme_.oncekiNumaralar(onceki);
  for (int r = 1; r <= personel_.maxRows(); ++r) {
    const auto o = oncekiNo.constFind(qint32(MGenel::NullToCurrency(personel_.text(r, *sutun)).toLongBankers()));
    // A person who was not in the earlier load keeps the tick the loader has just given.
    if (o == oncekiNo.cend()) continue;
    if (const auto i = isaretler.constFind(*o); i != isaretler.cend()) personel_.setText(r, secim_.isaretSutunu(), *i);
  }
}

std::unique_ptr<rpt::Report> ListeMotoru::hazirla(ListeIlerleme& ilerleme, bool calistir) {
  if (const QString ret = denetle(); !ret.isEmpty()) throw IsHatasi(ret);
  const Donem& d = donem();
  onaylar_ = ListeBilgisi::onaylariYukle(d.SabitDb, d.BordroDb, listeAdi_, d.Ay);
  isaretliSayisi_ = secim_.isaretliSayisi();
  ilerleme.kisi(QString(), 0);
  std::unique_ptr<rpt::Report> rapor;
  const auto is = [&] {
    satirlariHazirla(ilerleme);
    // A cancel here leaves rapor null, while one that arrives during run() still hands back the
    // report as far as it got.
    if (ilerleme.iptalIstendi() || !raporGerekli()) return;
    rapor = raporOlustur(ilerleme);
    if (rapor && calistir) rapor->run();
  };
  const std::optional<int> sutun = kisiSutunu();
  if (!sutun) {
    is();
    return rapor;
  }
  // The ticked rows' persons as listed: nothing is printed for the holder of a number now.
  QList<qint32> numaralar;
  for (int r : secim_.isaretliSatirlar())
    numaralar << qint32(MGenel::NullToCurrency(personel_.text(r, *sutun)).toLongBankers());
  // The work runs inside the act's callback, so the report is built through the captured rapor and
  // is returned only after the act has ended.
  Numaralama::ListeEylemi::calistir(yukleme_, numaralar, listeAdi_ + QStringLiteral(":Yazdir"),
                                    [&](const Numaralama::ListeEylemi&) { is(); });
  return rapor;
}

std::unique_ptr<rpt::Report> ListeMotoru::hazirla(ListeIlerleme& ilerleme) { return hazirla(ilerleme, false); }

std::unique_ptr<rpt::Report> ListeMotoru::calistir(ListeIlerleme& ilerleme) {
  std::unique_ptr<rpt::Report> rapor = hazirla(ilerleme, true);
  ilerleme.kisi(QString(), 0);
  return rapor;
}

}  // namespace mvx::liste
