// Copying a month's (or every month's) stored constants into other institutions' payroll
// databases of the same year.

#include "common/NumaraKusagi.h"
#include "common/KurumKimligi.h"
#include "constants/SabitKurumAktar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <map>

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "constants/SabitKopyaYardimci.h"
#include "constants/SabitTablolari.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "platform/io/FileSystem.h"
#include "platform/io/SharedFile.h"

namespace Sabitler {

namespace {

namespace db = mvx::db;

const QString kBaglanti = QStringLiteral("SabitKurumAktarimi");
const QString kRutin = QStringLiteral("SabitKurumAktar:KurumlaraAktar");
using detail::kopyaListesi;
using detail::okuyucuylaOku;

int ayOf(const QVariant& v) { return int(MGenel::NullToCurrency(v).wholePart()); }

// Rows of one source table, read before any target is touched: the copied columns that the
// source has, and per row their values already passed through the readers.
struct KaynakTablo {
  QString tablo;
  QList<KopyaSutunu> sutunlar;
  std::map<int, std::vector<QVariantList>> aylar;  // month -> rows, in the source's order
};

// `ay` 0: every month.
KaynakTablo kaynakOku(const db::Database& kaynak, const QString& tablo, const QList<KopyaSutunu>& sutunlar, int ay) {
  KaynakTablo t{tablo, {}, {}};
  const auto info = db::readTable(kaynak, tablo);
  if (!info || !info->column(u"Sb_Ay")) return t;
  for (const KopyaSutunu& s : sutunlar)
    if (info->column(s.sutun) || s.okuyucu == Okuyucu::Hayir) t.sutunlar.push_back(s);
  db::Cursor c =
      ay ? kaynak.query(
               QStringLiteral("SELECT * FROM %1 WHERE Sb_Ay = ? ORDER BY rowid").arg(db::quoteIdentifier(tablo)), {ay})
         : kaynak.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(db::quoteIdentifier(tablo)));
  std::vector<int> indeks;
  for (const KopyaSutunu& s : t.sutunlar) indeks.push_back(c.columnIndex(s.sutun));
  const int ayIndeksi = c.columnIndex(u"Sb_Ay");
  while (c.next()) {
    QVariantList satir;
    for (qsizetype i = 0; i < t.sutunlar.size(); ++i)
      satir << okuyucuylaOku(indeks[i] >= 0 ? c.value(indeks[i]) : QVariant(), t.sutunlar[i].okuyucu);
    t.aylar[ayOf(c.value(ayIndeksi))].push_back(std::move(satir));
  }
  return t;
}

// The columns of `kaynak` that the target table has (positions into the source rows); the
// others are named in `eksikler`.
std::vector<int> hedefSutunlari(const db::TableInfo& hedef, const KaynakTablo& kaynak, QStringList& adlar,
                                QStringList& eksikler) {
  std::vector<int> konumlar;
  for (qsizetype i = 0; i < kaynak.sutunlar.size(); ++i) {
    const db::ColumnInfo* c = hedef.column(kaynak.sutunlar[i].sutun);
    if (!c) {
      eksikler << kaynak.tablo + u'.' + kaynak.sutunlar[i].sutun;
      continue;
    }
    konumlar.push_back(int(i));
    adlar << db::quoteIdentifier(c->name);
  }
  return konumlar;
}

db::TableInfo tabloBilgisi(const db::Database& hedef, const QString& tablo) {
  auto info = db::readTable(hedef, tablo);
  if (!info)
    throw db::DbError(db::DbError::Kind::NoSuchObject, hedef.filePath(), {},
                      QStringLiteral("Tablo yok: %1").arg(tablo));
  return *info;
}

// Adds or updates the target's Sabit_Bilgiler rows of the months of `kaynak`.
void sabitBilgileriYaz(const db::Database& hedef, const KaynakTablo& kaynak, QStringList& eksikler) {
  const db::TableInfo info = tabloBilgisi(hedef, kaynak.tablo);
  QStringList adlar;
  const std::vector<int> konumlar = hedefSutunlari(info, kaynak, adlar, eksikler);
  QStringList atamalar;
  for (const QString& a : adlar) atamalar << a + QStringLiteral(" = ?");
  const QString guncelle = QStringLiteral("UPDATE Sabit_Bilgiler SET %1 WHERE Sb_Ay = ?").arg(atamalar.join(u", "));
  const QString ekle = QStringLiteral("INSERT INTO Sabit_Bilgiler (%1) VALUES (%2)")
                           .arg(adlar.join(u", "), QStringList(adlar.size(), QStringLiteral("?")).join(u", "));
  // An empty province or district is stored as "."; the columns are found by name.
  std::vector<int> noktaliKonumlar;
  for (int k = 0; k < int(konumlar.size()); ++k) {
    const QString& ad = kaynak.sutunlar[konumlar[k]].sutun;
    if (ad == u"Sb_Kurum_Il" || ad == u"Sb_Kurum_Ilce") noktaliKonumlar.push_back(k);
  }
  for (const auto& [ay, satirlar] : kaynak.aylar) {
    for (const QVariantList& satir : satirlar) {
      QVariantList degerler;
      for (int k : konumlar) degerler << satir[k];
      for (int k : noktaliKonumlar)
        if (degerler[k].toString().trimmed().isEmpty()) degerler[k] = QStringLiteral(".");
      db::Params p = db::Params::fromList(degerler);
      p.add(ay);
      if (hedef.execute(guncelle, p) == 0) hedef.execute(ekle, db::Params::fromList(degerler));
    }
  }
}

// Replaces, in the target, the rows of the months that the source has rows of this table for.
void tabloyuYaz(const db::Database& hedef, const KaynakTablo& kaynak, QStringList& eksikler) {
  if (kaynak.aylar.empty()) return;
  const db::TableInfo info = tabloBilgisi(hedef, kaynak.tablo);
  QStringList adlar;
  const std::vector<int> konumlar = hedefSutunlari(info, kaynak, adlar, eksikler);
  const QString tablo = db::quoteIdentifier(info.name);
  const QString ekle = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(tablo, adlar.join(u", "), QStringList(adlar.size(), QStringLiteral("?")).join(u", "));
  for (const auto& [ay, satirlar] : kaynak.aylar) {
    hedef.execute(QStringLiteral("DELETE FROM %1 WHERE Sb_Ay = ?").arg(tablo), {ay});
    for (const QVariantList& satir : satirlar) {
      QVariantList degerler;
      for (int k : konumlar) degerler << satir[k];
      hedef.execute(ekle, db::Params::fromList(degerler));
    }
  }
}

// Folders and the database file made for one target, removed again when its copy fails. A new
// database is made under a temporary name beside its place (`gecici`) and renamed into place only
// when its copy is complete, so that a crash never leaves a half-made database under the name of
// a complete one.
struct Olusturulanlar {
  QStringList klasorler;  // in the order made
  QString gecici;         // the new database, still under its temporary name
  QString yer;            // its place
  // The file the copy writes: the new one, or the existing database.
  QString calisilan() const { return gecici.isEmpty() ? yer : gecici; }
  // Puts a new database in its place; an error text, empty on success.
  QString yerlestir() {
    if (gecici.isEmpty()) return {};
    // One rename that never replaces nor follows what lies at the name (never a copy through a
    // link put there).
    QString hata;
    switch (mvx::io::moveToFreeName(gecici, yer, &hata)) {
      case mvx::io::Placed::Done: gecici.clear(); return {};
      case mvx::io::Placed::Taken:
        return QStringLiteral("%1 bu arada başka bir kullanıcı tarafından oluşturuldu.").arg(QDir::toNativeSeparators(yer));
      case mvx::io::Placed::Refused: break;
    }
    return hata;
  }
  void geriAl() const {
    if (!gecici.isEmpty()) QFile::remove(gecici);
    for (auto it = klasorler.crbegin(); it != klasorler.crend(); ++it) QDir().rmdir(*it);
  }
};

// Makes the target's folders (its owner's only) and, when it has none, its database from the
// payroll template under a temporary name (a leftover of an earlier attempt is removed first).
// Returns an error text, empty on success.
QString hedefHazirla(const QString& programYolu, int kurumNo, const QString& yil, Olusturulanlar& yapilan) {
  const QString kurumKlasoru = programYolu + u'/' + QString::number(kurumNo);
  const QString yilKlasoru = kurumKlasoru + u'/' + yil;
  for (const QString& k : {kurumKlasoru, yilKlasoru}) {
    if (QFileInfo(k).isDir()) continue;
    if (!QDir().mkdir(k)) return QStringLiteral("Klasör oluşturulamadı: %1").arg(QDir::toNativeSeparators(k));
    yapilan.klasorler << k;
  }
  yapilan.yer = BordroDbYolu(programYolu, kurumNo, yil);
  if (QFileInfo::exists(yapilan.yer)) return {};
  const auto sablon = genelmodule::SablonBul(QStringLiteral("BORDRO.MDX"));
  if (!sablon) return QStringLiteral("Şablon dosyası bulunamadı: BORDRO.MDX");
  const QString gecici = yapilan.yer + QStringLiteral(".yeni");
  if (QFileInfo::exists(gecici) && !QFile::remove(gecici))
    return QStringLiteral("Yarım kalmış dosya silinemedi: %1").arg(QDir::toNativeSeparators(gecici));
  QString hata;
  if (!mvx::io::copyFile(*sablon, gecici, mvx::io::Overwrite::No, &hata)) return hata;
  yapilan.gecici = gecici;
  return {};
}

QString ayniDosyaMi(const QString& a) { return QFileInfo(a).canonicalFilePath(); }

}  // namespace

namespace detail {

QList<KopyaSutunu> kopyaListesi(Okuyucu okuyucu, std::initializer_list<const char*> adlar) {
  QList<KopyaSutunu> l;
  for (const char* a : adlar) l.push_back({QString::fromLatin1(a), okuyucu});
  return l;
}

QVariant okuyucuylaOku(const QVariant& deger, Okuyucu okuyucu) {
  switch (okuyucu) {
    case Okuyucu::Para:
      return QVariant::fromValue(MGenel::NullToCurrency(deger));
    case Okuyucu::Double: {
      const auto d = mvx::common::degerSayi(deger);
      return d && std::isfinite(*d) ? *d : 0.0;
    }
    case Okuyucu::Metin:
      return MGenel::NullToTrimmedString(deger);
    case Okuyucu::EvetHayir:
      return MGenel::NullToBoolean(deger);
    case Okuyucu::Hayir:
      return false;
  }
  return {};
}

}  // namespace detail

QList<KopyaSutunu> KurumKopyaSutunlari(bool ilaveOdemeDahil) {
  QList<KopyaSutunu> s =
      kopyaListesi(Okuyucu::Double, {"Sb_Maas_Katsayisi", "Sb_Gucluk_Katsayisi", "Sb_Taban_Aylik_Katsayi"});
  s += kopyaListesi(Okuyucu::Para, {"Sb_Ay",
                                    "Sb_Taban_Aylik_Gosterge",
                                    "Sb_Kidem_Aylik_Puani",
                                    "Sb_En_Yuksek_Devlet_Memuru_Gostergesi",
                                    "Sb_Engelli_Cocuk_Yardim_orani",
                                    "Sb_Cocuk_Yardimi",
                                    "Sb_Max_Cocuk_Yardimi_Sayisi",
                                    "Sb_Aile_Yardimi",
                                    "Sb_Damga_Vergisi_Orani",
                                    "Sb_YaslilikPrimiDevlet",
                                    "Sb_SaglikPrimiDevlet",
                                    "Sb_YaslilikPrimiKisi",
                                    "Sb_SaglikPrimiKisi",
                                    "Sb_Emekli_Kesenek_Personel",
                                    "Sb_Emekli_Kesenek_Devlet",
                                    "Sb_Aylik_Gecim_Indirimi",
                                    "Sb_SendikaYardimi",
                                    "Sb_AsgariUcretBrutTutar",
                                    "Sb_Sakatlik_Indirimi1",
                                    "Sb_Sakatlik_Indirimi2",
                                    "Sb_Sakatlik_Indirimi3",
                                    "Sb_EkDersUcreti1",
                                    "Sb_EkDersUcreti2",
                                    "Sb_EkDersUcreti3",
                                    "Sb_EkDersUcreti4",
                                    "Sb_EkDersUcreti5",
                                    "Sb_Sifirlama_Katsayisi",
                                    "Sb_YabanciDil_Gostergesi1",
                                    "Sb_YabanciDil_Gostergesi2",
                                    "Sb_YabanciDil_Gostergesi3",
                                    "Sb_YabanciDil_Gostergesi4",
                                    "Sb_OGI_DamgaVergisi_Orani",
                                    "Sb_Rapor_Orani",
                                    "Sb_Oyak",
                                    "Sb_Tayin",
                                    "Sb_Kefalet",
                                    "Sb_Sifirlama_Katsayisi_Liste",
                                    "Sb_Sendika_Orani",
                                    "Sb_MasterOrani1",
                                    "Sb_MasterOrani2",
                                    "Sb_MasterOrani3",
                                    "Sb_MasterOrani4",
                                    "Sb_MasterOrani5",
                                    "Sb_MasterOrani6",
                                    "Sb_DoktoraOrani1",
                                    "Sb_DoktoraOrani2",
                                    "Sb_DoktoraOrani3",
                                    "Sb_DoktoraOrani4",
                                    "Sb_DoktoraOrani5",
                                    "Sb_DoktoraOrani6",
                                    "Sb_TayinKuvvetli",
                                    "Sb_TayinHemsire",
                                    "Sb_TayinZayif",
                                    "Sb_Ilksan",
                                    "Sb_Rapor_Siniri",
                                    "Sb_Ilac_Iskonto_Orani",
                                    "Sb_Personel_Katilim_Orani",
                                    "Sb_Ilac_Yuvarlama_Katsayisi",
                                    "Sb_SSK_Gun_Saat_Siniri",
                                    "Sb_Normal_SSK_Dev",
                                    "Sb_Normal_SSK_Per",
                                    "Sb_Emekli_SSK_Dev",
                                    "Sb_Emekli_SSK_Per",
                                    "Sb_Issizlik_Dev",
                                    "Sb_Issizlik_Per",
                                    "Sb_SSK_Tavan_BirGun",
                                    "Sb_YabanciDil_GostergesiA2",
                                    "Sb_YabanciDil_GostergesiDB",
                                    "Sb_YabanciDil_GostergesiDC",
                                    "Sb_Em_Ilk_Kes_Orn",
                                    "Sb_Ekp",
                                    "Sb_OIV",
                                    "Sb_Tayin_Bed_Rapor_Kes",
                                    "dblDamgaVerSifirlamaKatsayisi",
                                    "Sb_SSK_Taban_BirGun",
                                    "Sb_Sozlesme_Tavani",
                                    "Sb_SSK_Sozlesmeli_Gun_Saat_Siniri",
                                    "Sb_RaporSiniriSozlesmeli",
                                    "Sb_RaporOraniSozlesmeli",
                                    "Sb_RaporSiniriSozlesmeliGecici",
                                    "Sb_RaporOraniSozlesmeliGecici",
                                    "Sb_SozlesmeliGeciciGosterge1",
                                    "Sb_SozlesmeliGeciciGosterge2",
                                    "Sb_SozlesmeliGeciciGosterge3",
                                    "Sb_SozlesmeTutari4B",
                                    "Sb_RaporSiniriSozlesmeli4B",
                                    "Sb_RaporOraniSozlesmeli4B",
                                    "Sb_AdliyeTavani",
                                    "Sb_AdliyeVergiTavani",
                                    "Sb_KismiZamanliSaatUcreti",
                                    "Sb_KismiZamanliSaatSiniri",
                                    "Sb_KismiZamanliTutari"});
  if (ilaveOdemeDahil) s += kopyaListesi(Okuyucu::Para, {"Sb_IlaveOdeme_Gostergesi"});
  s += kopyaListesi(Okuyucu::Metin, {"Sb_Kurum_Il", "Sb_Kurum_Ilce", "Sb_SendikaYardimiAylari", "Sb_Mutemet_Adi",
                                     "Sb_Mutemet_Soyadi", "Sb_Mutemet_Unvani", "Sb_Tahakkuk_Adi", "Sb_Tahakkuk_Soyadi",
                                     "Sb_Tahakkuk_Unvani", "Sb_Saymanlik_Adi", "Sb_Saymanlik_Unvani",
                                     "Sb_Butce_Dai_Baskan", "Sb_Ekders_Tipleri", "Sb_Maas_Orani", "Sb_Kefalet_Hesabi"});
  s += kopyaListesi(Okuyucu::EvetHayir, {"Sb_Otomatik_Kidem_Terfisi",
                                         "Sb_LojmanKesintisi_Evet",
                                         "Sb_Ay_Onay",
                                         "Sb_EkDers_Onay",
                                         "Sb_Fark_Onay",
                                         "Sb_Terfii_Onay",
                                         "IlksanGVDahil",
                                         "Sb_EmEkGos_FiilDer_Al",
                                         "Sb_OyakGVDahil",
                                         "Sb_EmTazOranFarki",
                                         "Sb_SendikaGvDahil",
                                         "Sb_SendikaVergidenDus",
                                         "Sb_OzellestirmeDamgaKes",
                                         "Sb_TerfiIlkAyKesVar",
                                         "Sb_Terfi_Per_Goster",
                                         "Sb_Muk_100Artis",
                                         "Sb_Vekil_Em_Taz",
                                         "Sb_IkinciGorevOtomatik",
                                         "Sb_TerfideLojmanTazFarki",
                                         "Sb_IlkAyTazmOranFark"});
  s += kopyaListesi(Okuyucu::Hayir, {"Sb_EmTazMatr_Yuk_Tam"});
  return s;
}

const QList<KopyaTablosu>& KurumKopyaTablolari() {
  static const QList<KopyaTablosu> t = [] {
    const auto tablo = [](const char* ad, std::initializer_list<const char*> para,
                          std::initializer_list<const char*> metin, std::initializer_list<const char*> evetHayir = {}) {
      KopyaTablosu k{QString::fromLatin1(ad), kopyaListesi(Okuyucu::Para, para)};
      k.sutunlar += kopyaListesi(Okuyucu::Metin, metin);
      k.sutunlar += kopyaListesi(Okuyucu::EvetHayir, evetHayir);
      return k;
    };
    const QList<KopyaTablosu> sutunlari{
        tablo("Sabit_Gosterge_EkGosterge", {"Sb_Ay", "Sb_Derece", "Sb_Kademe", "Sb_Gosterge", "Sb_EkGosterge"},
              {"Sb_Tipi"}),
        tablo("Sabit_Gelir_Vergisi_Dilimleri", {"Sb_Ay", "Sb_Baslangic", "Sb_Bitis", "Sb_Yuzde"}, {}),
        tablo("Sabit_Tazminat_Isimleri", {"Sb_Ay", "Sb_Taz_Sira", "Sb_Taz_Izin_Sinir", "Sb_Taz_Izin_Kes_Oran"},
              {"Sb_Tazminat_Adi", "Sb_Taz_Tip", "Sb_Taz_Kodu"},
              {"Sb_Gv_Dahil", "Sb_Dv_Dahil", "Sb_EmekKes_Dahil", "Sb_RaporKes_Dahil", "Sb_HeyetRap_Dahil"}),
        tablo("Sabit_UnvanTazminat_Bilgileri", {"Sb_Ay", "Sb_Taz_Sira", "Sb_Derece", "Sb_Puan", "Sb_Oran", "Sb_Tutar"},
              {"Sb_Unvan"}),
        tablo("Sabit_Lojman_Tazminatlari",
              {"Sb_Ay", "Sb_Key", "Sb_Baslangic_EkGosterge", "Sb_Bitis_EkGosterge", "Sb_Tutar"}, {}),
        tablo("Sabit_Emekli_Tazminat_Oranlari",
              {"Sb_Ay", "Sb_Key", "Sb_Baslangic_EkGosterge", "Sb_Bitis_EkGosterge", "Sb_Emekli_Taz_Oran"}, {}),
        tablo("Sabit_Ozel_Kesintiler", {"Sb_Ay", "Sb_Tutar", "Sb_Ozel_Kes_No"}, {"Sb_Kesinti_Turu"}),
        tablo("Sabit_Diger_Kesinti_Isimleri", {"Sb_Ay", "Sb_Key"}, {"Sb_Diger_Kesinti_Adi", "Sb_Kes_Kodu"}),
    };
    // The copy to institutions takes the tables in its own order, but exactly the month's
    // per-month tables (Sabitler::AylikTablolar), each once.
    QStringList adlar;
    for (const KopyaTablosu& k : sutunlari) adlar << k.tablo;
    QStringList aylik = AylikTablolar();
    std::sort(adlar.begin(), adlar.end());
    std::sort(aylik.begin(), aylik.end());
    if (adlar != aylik) throw std::logic_error("the institution copy does not cover the month's tables");
    return sutunlari;
  }();
  return t;
}

QString BordroDbYolu(const QString& programYolu, int kurumNo, const QString& yil) {
  return genelmodule::BordroDbYolu(programYolu, kurumNo, yil.trimmed().toInt());
}

AktarimRaporu KurumlaraAktar(const KurumAktarimIstegi& istek) {
  QList<Numaralama::KurumKaydi> hedefler = istek.hedefKurumlar;
  std::sort(hedefler.begin(), hedefler.end(), [](const auto& a, const auto& b) { return a.no < b.no; });
  hedefler.erase(std::unique(hedefler.begin(), hedefler.end(), [](const auto& a, const auto& b) { return a.no == b.no; }),
                 hedefler.end());
  AktarimRaporu rapor;
  const auto hepsiHata = [&](const QString& neden) {
    for (const Numaralama::KurumKaydi& k : hedefler) rapor.push_back({k.no, HedefDurumu::Hata, neden});
    return rapor;
  };

  if (!istek.tumAylar && !GecerliAy(istek.ay)) return hepsiHata(QStringLiteral("Geçersiz ay: %1").arg(istek.ay));

  // Everything is read from the source before any target is touched.
  const int ay = istek.tumAylar ? 0 : istek.ay;
  KaynakTablo sabitler;
  std::vector<KaynakTablo> tablolar;
  QHash<int, QString> okullar;
  try {
    sabitler =
        kaynakOku(istek.kaynak, QStringLiteral("Sabit_Bilgiler"), KurumKopyaSutunlari(istek.ilaveOdemeDahil), ay);
    for (const KopyaTablosu& t : KurumKopyaTablolari())
      tablolar.push_back(kaynakOku(istek.kaynak, t.tablo, t.sutunlar, ay));
    for (db::Cursor c = istek.sabitDb.query(QStringLiteral("SELECT OkulNo, OkulAdi FROM Okullar")); c.next();)
      okullar.insert(int(MGenel::NullToCurrency(c.value(0)).wholePart()), MGenel::NullToTrimmedString(c.value(1)));
  } catch (const db::DbError& e) {
    return hepsiHata(e.userMessage());
  }
  if (sabitler.aylar.empty())
    return hepsiHata(
        istek.tumAylar
            ? QStringLiteral("Kaynak kurumda sabit bilgi bulunamadı.")
            : QStringLiteral("%1 ayına ait sabit bilgi bulunamadı.").arg(Module_Ortak::AyAdiGetir(istek.ay)));

  const QString kaynakDosya = ayniDosyaMi(istek.kaynak.filePath());
  for (const Numaralama::KurumKaydi& listede : hedefler) {
    const int k = listede.no;
    HedefSonucu s{k, HedefDurumu::Hata, {}};
    // The institution as listed, still at its number: a moved one is named with where it is now.
    QString yerinde;
    if (okullar.contains(k)) {
      try {
        Numaralama::KurumYerinde(istek.sabitDb, listede, kRutin);
      } catch (const Numaralama::KurumBaskasinin& e) {
        yerinde = e.mesaj();
      }
    }
    if (k == istek.aktifKurumNo) {
      s.durum = HedefDurumu::Atlandi;
      s.aciklama = QStringLiteral("Açık olan kurumun kendisine aktarılmaz.");
    } else if (!okullar.contains(k)) {
      s.aciklama = QStringLiteral("%1 numaralı kurum kurum listesinde yok.").arg(k);
    } else if (!yerinde.isEmpty()) {
      s.aciklama = yerinde;
    } else if (ayniDosyaMi(BordroDbYolu(istek.programYolu, k, istek.yil)) == kaynakDosya && !kaynakDosya.isEmpty()) {
      s.durum = HedefDurumu::Atlandi;
      s.aciklama = QStringLiteral("Hedef, açık olan bordro veritabanının kendisi.");
    } else {
      if (istek.ilerleme) istek.ilerleme(k, okullar.value(k));
      Olusturulanlar yapilan;
      s.aciklama = hedefHazirla(istek.programYolu, k, istek.yil, yapilan);
      if (s.aciklama.isEmpty()) {
        QStringList eksikler;
        try {
          {
            const db::Database hedef = db::Database::open(kBaglanti, yapilan.calisilan(), db::OpenMode::ReadWrite);
            // The file must be the institution's own (a new one becomes its own here).
            Numaralama::KurumDosyasiDenetle(hedef, istek.sabitDb, listede, kRutin);
            db::UnitOfWork is(hedef);
            // The paymaster's name goes across, his number (a person of this institution) does not.
            const Numaralama::YazmaTuru aktarim(hedef, Numaralama::Birim::Aktarim);
            sabitBilgileriYaz(hedef, sabitler, eksikler);
            for (const KaynakTablo& t : tablolar) tabloyuYaz(hedef, t, eksikler);
            is.commit();
          }
          db::Database::close(kBaglanti);
          if (const QString hata = yapilan.yerlestir(); !hata.isEmpty()) throw std::runtime_error(hata.toStdString());
          s.durum = HedefDurumu::Yapildi;
          eksikler.removeDuplicates();
          if (!eksikler.isEmpty())
            s.aciklama = QStringLiteral("Hedefte bulunmayan sütunlar aktarılmadı: %1").arg(eksikler.join(u", "));
        } catch (const db::DbError& e) {
          s.aciklama = e.userMessage();
        } catch (const IsHatasi& e) {
          s.aciklama = e.mesaj();
        } catch (const std::exception& e) {
          s.aciklama = QStringLiteral("Aktarım yapılamadı: %1").arg(QString::fromUtf8(e.what()));
        }
        db::Database::close(kBaglanti);
      }
      if (s.durum != HedefDurumu::Yapildi) yapilan.geriAl();
    }
    rapor.push_back(s);
  }
  return rapor;
}

}  // namespace Sabitler
