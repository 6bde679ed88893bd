#include "extralessons/EkDersTanimlari.h"

#include <algorithm>
#include <memory>
#include <exception>

#include "common/Dosyalar.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "extralessons/EkDersKaydi.h"
#include "extralessons/EkDersOrtak.h"
#include "platform/db/UnitOfWork.h"

namespace Module_EkDers {

namespace {

using mvx::db::Cursor;
using mvx::db::Database;

constexpr int kAyrikSonucAyi = 98;  // result months from here on keep the period loaded before

int calismaYili(const Donem& d) {
  const int yil = d.yil();
  return yil > 0 ? yil : d.CalismaTarihi.year();
}

// True when the active month's insurance month runs from the 15th of the previous month to the
// 14th: its constants row has Sb_SSKAylikHesapla off (Null counts as off). False without a row.
bool ssk15_14Donemi(const ::Donem& d) {
  Cursor c = d.BordroDb.query(QStringLiteral("SELECT Sb_SSKAylikHesapla FROM Sabit_Bilgiler WHERE Sb_Ay = ?"),
                              {d.Ay});
  return c.next() && !MGenel::NullToBoolean(c.value(0));
}

QDate tarihYaDa(const QVariant& deger, const QDate& varsayilan) {
  const std::optional<QDate> t = mvx::common::degerTarih(deger);
  return t && t->isValid() ? *t : varsayilan;
}

void ayBilgileriniOku(const Database& db, int ay, EkDersDonemBilgisi& k) {
  k.MaasKatsayisi = 0;
  k.AsgariUcretBrut = Para();
  k.AsgariUcretVergiMatrahi = Para();
  Cursor c = db.query(QStringLiteral("SELECT Sb_Maas_Katsayisi, Sb_AsgariUcretBrutTutar, Sb_SGKAsgariUcret "
                                     "FROM Sabit_Bilgiler WHERE Sb_Ay = ?"),
                      {ay});
  if (!c.next()) return;
  k.MaasKatsayisi = mvx::common::degerSayi(c.value(0)).value_or(0.0);
  k.AsgariUcretBrut = MGenel::NullToCurrency(c.value(1));
  k.AsgariUcretVergiMatrahi = MGenel::NullToCurrency(c.value(2));
}

// The month's period into the record.
void donemiOku(const DonemSatiri& d, EkDersDonemBilgisi& k) {
  k.DonemBaslangici = d.DonemBaslangicTarihi;
  k.DonemBitisi = d.DonemBitisTarihi;
  k.HesaplamaAyriAyri = d.HesaplamaAyriAyri;
  k.EkDersAyriAyriYuvarla = d.EkDersAyriAyriYuvarla;
  k.EgitimeDestekGoreviSaat = d.EgitimeDestekGoreviSaat;
  k.EgitimeDestekGoreviHesapTuru = d.EgitimeDestekGoreviHesapTuru;
}

void turleriOku(const ::Donem& d, const Database& db, int ay, EkDersDonemBilgisi& k) {
  k.EgitimeDestekTuru = 0;
  k.Turler.clear();
  k.TurSayisi = 0;

  int yil = calismaYili(d);
  if (k.HesaplamaAyriAyri == 1 && k.Ay == kAralikKismi) --yil;  // December of the previous year
  const QString iniDosyasi = d.ProgramYolu + QStringLiteral("/EkDersTurleri.INI");

  for (Cursor c = d.SabitDb.query(QStringLiteral("SELECT * FROM Ekders_Tanimlari WHERE Ay = ? AND Yil = ? "
                                                 "ORDER BY Sira"),
                                  {ay, yil});
       c.next() && int(k.Turler.size()) < kEnFazlaTurSayisi;) {
    const quint8 kodu = Bayt(c.value(u"Kodu"));
    // Only the kinds the institution uses in the month.
    if (!db.lookup(QStringLiteral("SELECT 1 FROM Ekders_Kodlari WHERE Ay = ? AND Kodu = ?"), {ay, int(kodu)})
             .isValid())
      continue;
    EkDersTuru t;
    t.Kodu = kodu;
    t.Tanimi = MGenel::NullToTrimmedString(c.value(u"Tanimi"));
    t.KisaTanimi = MGenel::NullToTrimmedString(c.value(u"KisaTanimi"));
    t.Tipi = MGenel::NullToTrimmedString(c.value(u"Tipi"));
    t.Degeri = MGenel::NullToCurrency(c.value(u"Degeri"));
    t.Master_Orani = MGenel::NullToCurrency(c.value(u"Master_Orani"));
    t.Doktora_Orani = MGenel::NullToCurrency(c.value(u"Doktora_Orani"));
    t.Kbs_Kodu = MGenel::NullToTrimmedString(c.value(u"Kbs_Kodu"));
    t.DYK = Bayt(c.value(u"DYK"));
    t.YuzYuzeEgitim = Bayt(c.value(u"YuzYuzeEgitim"));
    t.EgitimeDestekGorevi = Bayt(c.value(u"EgitimeDestekGorevi"));
    if (!t.Tanimi.isEmpty()) {
      const QString webAdi = INFRA::ReadIni(iniDosyasi, QStringLiteral("EkDersTurleriTanim"), t.Tanimi);
      if (!webAdi.isEmpty()) {
        t.WebTuruAdi = webAdi;
        t.WebTuruId = INFRA::ReadIni(iniDosyasi, QStringLiteral("EkDersTurleriID"), t.Tanimi);
      }
    }
    k.Turler.push_back(std::move(t));
    if (k.EgitimeDestekTuru == 0 && k.Turler.back().EgitimeDestekGorevi == 1)
      k.EgitimeDestekTuru = quint8(k.Turler.size());
    k.TurSayisi = int(k.Turler.size());
  }
}

void gunleriOlustur(EkDersDonemBilgisi& k) {
  k.Gunler.clear();
  k.GunAdlari.clear();
  k.HaftaGunleri.clear();
  k.AyBasiGunu = 0;
  // A period whose end lies before its start still has its first day.
  QDate gun = k.DonemBaslangici;
  do {
    k.Gunler.push_back(gun);
    k.GunAdlari.push_back(Module_Ortak::GunAdiGetir(gun, 2));
    k.HaftaGunleri.push_back(quint8(gun.dayOfWeek()));  // Monday 1 .. Sunday 7
    if (k.AyBasiGunu == 0 && gun.day() == 1) k.AyBasiGunu = int(k.Gunler.size());
    gun = gun.addDays(1);
  } while (gun <= k.DonemBitisi && int(k.Gunler.size()) < kEnFazlaGunSayisi);
  k.GunSayisi = int(k.Gunler.size());
  for (EkDersTuru& t : k.Turler) t.GunSaatleri.assign(std::size_t(k.GunSayisi), 0);
}

// A month that has no extra-lesson period (a difference period): nothing to work on.
void donemiBosalt(EkDersDonemBilgisi& k) {
  const int ay = k.Ay;
  const bool ssk = k.SSK15_14Aktif;
  k = EkDersDonemBilgisi();
  k.Ay = ay;
  k.SSK15_14Aktif = ssk;
}

}  // namespace

void EKDERS_TANIMLARI_DOLDUR(const ::Donem& donem, const Database& db, int ay, EkDersDonemBilgisi& k) {
  try {
    k.SSK15_14Aktif = ssk15_14Donemi(donem);
    if (ay < 1 || ay > 12) {
      donemiBosalt(k);
      return;
    }
    ayBilgileriniOku(db, ay, k);
    if (k.Ay < kAyrikSonucAyi) donemiOku(AyinDonemi(donem, db, ay), k);
    turleriOku(donem, db, ay, k);
    gunleriOlustur(k);
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("EKDERS_TANIMLARI_DOLDUR"));
  }
}

DonemSatiri VarsayilanDonem(int yil, int ay, bool donem15_14) {
  DonemSatiri d;
  if (donem15_14) {
    d.DonemBaslangicTarihi = ay == 1 ? QDate(yil - 1, 12, 15) : QDate(yil, ay - 1, 15);
    d.DonemBitisTarihi = QDate(yil, ay, 14);
  } else {
    d.DonemBaslangicTarihi = QDate(yil, ay, 1);
    d.DonemBitisTarihi = QDate(yil, ay, Module_Ortak::AyinSonGunu(yil, ay));
  }
  return d;
}

DonemSatiri AyinDonemi(const ::Donem& donem, const Database& db, int ay) {
  const DonemSatiri varsayilan = VarsayilanDonem(calismaYili(donem), ay, ssk15_14Donemi(donem));
  return DonemSatiriOku(db, ay, varsayilan).value_or(varsayilan);
}

std::optional<DonemSatiri> DonemSatiriOku(const Database& db, int ay, const DonemSatiri& varsayilan) {
  Cursor c = db.query(QStringLiteral("SELECT DonemBaslangicTarihi, DonemBitisTarihi, HesaplamaAyriAyri, "
                                     "EkDersAyriAyriYuvarla, EgitimeDestekGoreviSaat, "
                                     "EgitimeDestekGoreviHesapTuru FROM Ekders_Donemleri WHERE Ay = ?"),
                      {ay});
  if (!c.next()) return std::nullopt;
  DonemSatiri d;
  d.DonemBaslangicTarihi = tarihYaDa(c.value(0), varsayilan.DonemBaslangicTarihi);
  d.DonemBitisTarihi = tarihYaDa(c.value(1), varsayilan.DonemBitisTarihi);
  d.HesaplamaAyriAyri = Bayt(c.value(2));
  d.EkDersAyriAyriYuvarla = Bayt(c.value(3));
  d.EgitimeDestekGoreviSaat = Bayt(c.value(4));
  d.EgitimeDestekGoreviHesapTuru = Bayt(c.value(5));
  return d;
}

void DonemSatiriYaz(const Database& db, int ay, const DonemSatiri& d, bool donem15_14) {
  const bool ayrilabilir = donem15_14 && (ay == 1 || ay == 7);
  mvx::db::UnitOfWork is(db);
  db.execute(QStringLiteral("DELETE FROM Ekders_Donemleri WHERE Ay = ?"), {ay});
  db.execute(QStringLiteral("INSERT INTO Ekders_Donemleri (Ay, DonemBaslangicTarihi, DonemBitisTarihi, "
                            "HesaplamaAyriAyri, EkDersAyriAyriYuvarla, EgitimeDestekGoreviSaat, "
                            "EgitimeDestekGoreviHesapTuru) VALUES (?, ?, ?, ?, ?, ?, ?)"),
             {ay, d.DonemBaslangicTarihi, d.DonemBitisTarihi, ayrilabilir ? int(d.HesaplamaAyriAyri != 0) : 0,
              int(d.EkDersAyriAyriYuvarla != 0), int(d.EgitimeDestekGoreviSaat),
              int(d.EgitimeDestekGoreviHesapTuru != 0)});
  is.commit();
}

EkDersDonemBilgisi EkDersAyiniYukle(const ::Donem& donem, int sonucAyi, const Database* gecenYilDb) {
  EkDersDonemBilgisi k;
  const int ay = sonucAyi == kAralikKismi ? 1 : sonucAyi == kHaziranKismi ? 7 : sonucAyi;
  k.Ay = ay;
  EKDERS_TANIMLARI_DOLDUR(donem, donem.BordroDb, ay, k);
  if (sonucAyi == kAralikKismi) {
    if (!gecenYilDb || !gecenYilDb->isOpen())
      throw IsHatasi(QStringLiteral("%1 yılının bordro veritabanı bulunamadı: Aralık kısmının ek dersleri "
                                    "hesaplanamaz.")
                         .arg(calismaYili(donem) - 1),
                     QStringLiteral("EKDERS_TANIMLARI_DOLDUR"));
    k.Ay = sonucAyi;
    EKDERS_TANIMLARI_DOLDUR(donem, *gecenYilDb, 12, k);
  } else if (sonucAyi == kHaziranKismi) {
    k.Ay = sonucAyi;
    EKDERS_TANIMLARI_DOLDUR(donem, donem.BordroDb, 6, k);
  }
  return k;
}

bool AyriHesaplanir(const ::Donem& donem) {
  if (donem.Ay != 1 && donem.Ay != 7) return false;
  if (!ssk15_14Donemi(donem)) return false;
  const auto d = DonemSatiriOku(donem.BordroDb, donem.Ay, DonemSatiri());
  return d && d->HesaplamaAyriAyri == 1;
}

int EkDersDonemBilgisi::turSirasi(int kodu) const {
  for (std::size_t i = 0; i < Turler.size(); ++i)
    if (Turler[i].Kodu == kodu) return int(i);
  return -1;
}

int EkDersDonemBilgisi::saatToplami() const {
  int t = 0;
  for (const EkDersTuru& tur : Turler) t += tur.SaatToplami;
  return t;
}


}  // namespace Module_EkDers
