#include "deductions/KesintiKaynaklari.h"

#include "common/Hata.h"
#include "common/Metinler.h"
#include "engine/SecimListeleri.h"
#include "extralessons/EkDersKaydi.h"
#include "extralessons/EkDersTanimlari.h"
#include "payrolls/SonucSatiri.h"
#include "platform/db/Schema.h"

namespace Kesintiler {

namespace {

constexpr int kAralikKismi = 99;
constexpr int kHaziranKismi = 98;

const QString kAylik = QStringLiteral("Personel_Aylik_Hesap");
const QString kKistel = QStringLiteral("Personel_Kistel");
const QString kTerfi = QStringLiteral("Personel_Terfii");
const QString kEkders = QStringLiteral("Ekders_Hesaplari");
const QString kEgitim = QStringLiteral("Personel_Egitim_Odenegi");

Para sutunToplami(const QList<SonucSatiri>& satirlar, const QString& sutun) {
  Para t;
  for (const SonucSatiri& s : satirlar) t += s.tutar(sutun);
  return t;
}

}  // namespace

EkDersAyBolumu EkDersAyBolumuBul(int aktifAy, bool ssk15_14, int hesaplamaAyriAyri) {
  EkDersAyBolumu b;
  b.secim.ay = aktifAy;
  if (!ssk15_14 || hesaplamaAyriAyri != 1 || (aktifAy != 1 && aktifAy != 7)) return b;
  b.goster = true;
  b.secenek0 = Module_Ortak::AyAdiGetir(aktifAy == 1 ? 12 : 6);
  b.secenek1 = Module_Ortak::AyAdiGetir(aktifAy);
  b.secim = EkDersSecenegi(aktifAy, 0, true);
  return b;
}

EkDersAyBolumu EkDersAyBolumuOku(const Donem& donem) {
  Module_EkDers::EkDersDonemBilgisi kayit;
  kayit.Ay = donem.Ay;
  Module_EkDers::EKDERS_TANIMLARI_DOLDUR(donem, donem.BordroDb, donem.Ay, kayit);
  return EkDersAyBolumuBul(donem.Ay, kayit.SSK15_14Aktif, kayit.HesaplamaAyriAyri);
}

EkDersSecimi EkDersSecenegi(int aktifAy, int secenek, bool hesaplamaAyriAyri) {
  EkDersSecimi s;
  if (secenek == 1) {
    s.ay = aktifAy;
    return s;
  }
  s.ay = aktifAy == 1 ? kAralikKismi : kHaziranKismi;
  s.tumu = secenek == 2 && hesaplamaAyriAyri;
  return s;
}

Para KaynakSatirlari::topla(const QString& sutun) const { return sutunToplami(sonuc, sutun); }
Para KaynakSatirlari::terfiToplami(const QString& sutun) const { return sutunToplami(terfi, sutun); }
Para KaynakSatirlari::ekdersToplami(const QString& sutun) const { return sutunToplami(ekders, sutun); }
Para KaynakSatirlari::egitimToplami(const QString& sutun) const { return sutunToplami(egitim, sutun); }
bool KaynakSatirlari::bos() const { return sonuc.isEmpty() && terfi.isEmpty() && ekders.isEmpty() && egitim.isEmpty(); }

Kaynaklar::Kaynaklar(const Donem& donem) : donem_(donem) {
  for (const QString& t : {kAylik, kKistel, kTerfi, kEkders, kEgitim})
    if (mvx::db::tableExists(donem_.BordroDb, t)) tablolar_ << t;
  terfiYilVar_ = tabloVar(kTerfi) && mvx::db::columnExists(donem_.BordroDb, kTerfi, QStringLiteral("Per_Yil"));
}

bool Kaynaklar::tabloVar(const QString& tablo) const { return tablolar_.contains(tablo, Qt::CaseInsensitive); }

std::optional<SonucSatiri> Kaynaklar::sonucSatiri(const QString& tablo, qint32 kisiNo, int ay) const {
  if (!tabloVar(tablo)) return std::nullopt;
  return SonucSatiriBul(donem_.BordroDb,
                        QStringLiteral("SELECT * FROM %1 WHERE Per_Sira_No = ? AND Per_Ay = ? ORDER BY rowid LIMIT 1")
                            .arg(mvx::db::quoteIdentifier(tablo)),
                        {kisiNo, ay});
}

QList<SonucSatiri> Kaynaklar::terfiSatirlari(qint32 kisiNo, int ay, bool calismaYili) const {
  if (!tabloVar(kTerfi)) return {};
  if (calismaYili && terfiYilVar_)
    return SonucSatirlari(donem_.BordroDb,
                          QStringLiteral("SELECT * FROM Personel_Terfii WHERE Per_Sira_No = ? AND Per_Ay = ? "
                                         "AND TRIM(Per_Yil) = ?"),
                          {kisiNo, ay, donem_.CalismaYili.trimmed()});
  return SonucSatirlari(donem_.BordroDb,
                        QStringLiteral("SELECT * FROM Personel_Terfii WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                        {kisiNo, ay});
}

std::optional<SonucSatiri> Kaynaklar::ekdersSatiri(qint32 kisiNo, int ay) const {
  if (!tabloVar(kEkders)) return std::nullopt;
  return SonucSatiriBul(
      donem_.BordroDb,
      QStringLiteral("SELECT * FROM Ekders_Hesaplari WHERE Per_Ay = ? AND Per_Sira_No = ? ORDER BY rowid LIMIT 1"),
      {ay, kisiNo});
}

std::optional<SonucSatiri> Kaynaklar::egitimSatiri(qint32 kisiNo) const {
  if (!tabloVar(kEgitim)) return std::nullopt;
  return SonucSatiriBul(donem_.BordroDb,
                        QStringLiteral("SELECT * FROM Personel_Egitim_Odenegi WHERE Per_Sira_No = ? ORDER BY rowid LIMIT 1"),
                        {kisiNo});
}

KaynakSatirlari Kaynaklar::satirlar(qint32 kisiNo, const MaasSecenekleri& s) const {
  KaynakSatirlari k;
  const int ay = donem_.Ay;
  auto ekle = [](QList<SonucSatiri>& liste, std::optional<SonucSatiri> satir) {
    if (satir) liste << std::move(*satir);
  };
  if (s.maas) ekle(k.sonuc, sonucSatiri(kAylik, kisiNo, ay));
  if (s.kistel) ekle(k.sonuc, sonucSatiri(kKistel, kisiNo, ay));
  if (s.fark)
    for (int no : s.farkNolari)
      if (no >= 1 && no <= 10) ekle(k.sonuc, sonucSatiri(kAylik, kisiNo, 12 + no));
  if (s.terfi) k.terfi = terfiSatirlari(kisiNo, ay, true);
  if (s.ekders) {
    const int ekdersAyi = s.ekdersSecimi.ay > 0 ? s.ekdersSecimi.ay : ay;
    ekle(k.ekders, ekdersSatiri(kisiNo, ekdersAyi));
    if (s.ekdersSecimi.tumu && ekdersAyi != ay) ekle(k.ekders, ekdersSatiri(kisiNo, ay));
  }
  if (s.egitimOdenegi) ekle(k.egitim, egitimSatiri(kisiNo));
  return k;
}

QList<int> FarkNolari(const QStringList& ogeler) {
  QList<int> nolar;
  for (const QString& o : ogeler)
    if (const int no = genelmodule::FarkAyiNo(o); no > 0) nolar << no;
  return nolar;
}

}  // namespace Kesintiler
