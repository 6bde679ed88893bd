// Payroll upgrade stages on the monthly constants (Sabit_Bilgiler and its companions) and on the
// cash-voucher tables. Each stage adds what is missing and writes the defaults of what it added,
// all in one unit of work: a failure leaves the stage undone and it runs again at the next check.

#include "schema/BordroTabloAdlari.h"
#include "schema/BordroAdimlari.h"
#include "schema/Sablonlar.h"
#include "schema/BordroAdimYardimci.h"

#include "common/Okuyucular.h"
#include "common/NumaraKusagi.h"
#include "platform/db/Recordset.h"
#include "platform/db/UnitOfWork.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LineFile.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace Sema {

using namespace adim;
using mvx::db::ColumnType;
using mvx::db::DbError;
using mvx::db::UnitOfWork;

namespace {

using namespace tablo;


struct Varsayilan {
  const char* alan;
  QVariant deger;
  const char* kosul = nullptr;
};

// Writes a default group in order; the first failure throws and undoes the stage.
void Yaz(const mvx::db::Database& db, const QString& tablo, std::initializer_list<Varsayilan> g) {
  for (const Varsayilan& v : g)
    Ata(db, tablo, QString::fromLatin1(v.alan), v.deger,
        v.kosul ? QString::fromLatin1(v.kosul) : QString());
}

// Writes a group whose statements are each passed over when they fail, as for fields that an
// older layout receives only at a later stage (the statement then has nothing to change).
void YazHataGec(const mvx::db::Database& db, const QString& tablo,
                std::initializer_list<Varsayilan> g) {
  for (const Varsayilan& v : g) {
    if (!AlanVar(db, tablo, QString::fromLatin1(v.alan))) continue;
    Ata(db, tablo, QString::fromLatin1(v.alan), v.deger,
        v.kosul ? QString::fromLatin1(v.kosul) : QString());
  }
}

bool Ekle(const mvx::db::Database& db, const char* alan, ColumnType tur, int boyut = 0) {
  return AlanEkle(db, kSabit, QString::fromLatin1(alan), tur, boyut);
}

// The first line of a small settings file of older versions, trimmed; nullopt when missing.
std::optional<QStringList> AyarSatirlari(const QString& programYolu, const QString& ad) {
  if (programYolu.isEmpty()) return std::nullopt;
  const auto yol = mvx::io::findNoCase(programYolu, ad);
  if (!yol) return std::nullopt;
  auto satirlar = mvx::io::readLines(*yol);
  if (!satirlar) return QStringList();  // present but unreadable: treated as empty
  for (QString& s : *satirlar) s = s.trimmed();
  return satirlar;
}

// Family and child allowance settings: fixed defaults, then what the settings files of older
// versions chose. The files are only read.
void AileCocukAyarlariniAktar(const KontrolBaglami& k) {
  const auto& db = k.db;
  Yaz(db, kSabit, {{"Sb_SGKSendikaYardimiEkle", false},
                   {"Sb_AileCocukYardimiDamgaKes", false},
                   {"Sb_VergiAileCocukYardimiEkle", false},
                   {"Sb_VergiAileIstisnaPuani", 0},
                   {"Sb_VergiCocukIstisnaPuani", 250},
                   {"Sb_VergiMaxCocukIstisnaSayisi", 2}});
  if (const auto p = AyarSatirlari(k.programYolu, QStringLiteral("maasHesapParametre.ini"))) {
    if (!p->isEmpty() && p->at(0) == QLatin1String("1"))
      Yaz(db, kSabit, {{"Sb_SGKSendikaYardimiEkle", true}});
    if (p->size() > 1 && p->at(1) == QLatin1String("1"))
      Yaz(db, kSabit, {{"Sb_AileCocukYardimiDamgaKes", true}, {"Sb_VergiAileCocukYardimiEkle", true}});
  }
  const bool aileCocukSsk =
      !k.programYolu.isEmpty() &&
      mvx::io::findNoCase(k.programYolu, QStringLiteral("ailecocukssk.ini")).has_value();
  Yaz(db, kSabit, {{"Sb_SGKAileCocukYardimiEkle", aileCocukSsk}});
  // The SGK exemptions of the allowances: 10 % of the gross minimum wage for the family allowance,
  // 2 % for each child (Law 5510 art. 80(1)(b)).
  Yaz(db, kSabit, {{"Sb_SGKAileIstisnaPuani", 10},
                   {"Sb_SGKCocukIstisnaPuani", 2},
                   {"Sb_SGKMaxCocukIstisnaSayisi", 2}});
  if (const auto s = AyarSatirlari(k.programYolu, QStringLiteral("ssk4b.ini"))) {
    // Second and third lines are the points; anything that is no number counts as 0.
    auto sayi = [&](int i) { return MGenel::NullToCurrency(s->value(i)).toDouble(); };
    Yaz(db, kSabit, {{"Sb_SGKAileIstisnaPuani", sayi(1)}, {"Sb_SGKCocukIstisnaPuani", sayi(2)}});
  }
}

}  // namespace

// ---- stage 1 ------------------------------------------------------------------------------------

void UnvanTazminatAlanTipleri(KontrolBaglami& k) {
  const QString t = QStringLiteral("Sabit_UnvanTazminat_Bilgileri");
  Numaralama::YazmaBirimi is(k.db, Numaralama::Birim::Sema);
  BoyutuDegilseTipDegistir(k.db, t, QStringLiteral("Sb_Puan"), 8, ColumnType::Double);
  BoyutuDegilseTipDegistir(k.db, t, QStringLiteral("Sb_Oran"), 8, ColumnType::Double);
  is.commit();
}

// ---- stage 5 ------------------------------------------------------------------------------------

void BankaBilgileriAlanlari(KontrolBaglami& k) {
  const QString t = QStringLiteral("Sabit_BankaBilgileri");
  Numaralama::YazmaBirimi is(k.db, Numaralama::Birim::Sema);
  AlanEkle(k.db, t, QStringLiteral("BankaFirmaKodu"), ColumnType::Text, 20);
  // Widened in place: the values are copied and verified in the same unit of work, so an
  // account number is never lost to a copy that failed.
  BoyutuDegilseTipDegistir(k.db, t, QStringLiteral("BankaKurumHesapNo"), 35, ColumnType::Text, 35);
  // The branch code as wide as the branch screen takes it.
  BoyutuDegilseTipDegistir(k.db, t, QStringLiteral("BankaSubeKodu"), 30, ColumnType::Text, 30);
  // The key on the bank's number, unless two rows share a number (then a note, and no key).
  if (AlanVar(k.db, t, QStringLiteral("BankaSiraNo")) && !IndexVar(k.db, t, QStringLiteral("PrimaryKey"))) {
    const qint64 tekrar = k.db.lookup(QStringLiteral("SELECT COUNT(*) FROM (SELECT BankaSiraNo FROM Sabit_BankaBilgileri "
                                                     "WHERE BankaSiraNo IS NOT NULL GROUP BY BankaSiraNo HAVING COUNT(*) > 1)"))
                              .toLongLong();
    if (tekrar == 0) {
      mvx::db::IndexDef anahtar;
      anahtar.name = QStringLiteral("PrimaryKey");
      anahtar.fields.append({QStringLiteral("BankaSiraNo"), false});
      anahtar.unique = anahtar.primary = anahtar.required = true;
      mvx::db::createIndex(k.db, t, anahtar);
    } else {
      k.notlar << QStringLiteral("Sabit_BankaBilgileri tablosunda aynı sıra numaralı bankalar var; tablo anahtarsız kaldı.");
    }
  }
  is.commit();
}

// ---- stage 9 ------------------------------------------------------------------------------------

void EkDersVeSozlesmeliAlanlari(KontrolBaglami& k) {
  const auto& db = k.db;
  Numaralama::YazmaBirimi is(db, Numaralama::Birim::Sema);
  Ekle(db, "Sb_TayinZayif", ColumnType::Long);
  for (const char* ad : {"Sb_EkDersAdi1", "Sb_EkDersAdi2", "Sb_EkDersAdi3", "Sb_EkDersAdi4",
                         "Sb_EkDersAdi5"})
    Ekle(db, ad, ColumnType::Text, 20);
  Ekle(db, "Sb_RaporSiniriSozlesmeli", ColumnType::Byte);
  Ekle(db, "Sb_RaporOraniSozlesmeli", ColumnType::Single);
  Ekle(db, "Sb_CocukSayisiOtomatik", ColumnType::Byte);
  Ekle(db, "Sb_RaporSiniriSozlesmeliGecici", ColumnType::Byte);
  Ekle(db, "Sb_RaporOraniSozlesmeliGecici", ColumnType::Single);
  Ekle(db, "Sb_SozlesmeliGeciciGosterge1", ColumnType::Long);
  Ekle(db, "Sb_SozlesmeliGeciciGosterge2", ColumnType::Long);
  if (Ekle(db, "Sb_SozlesmeliGeciciGosterge3", ColumnType::Long)) {
    // (A) extra-lesson names and contract report limits.
    YazHataGec(db, kSabit, {{"Sb_EkDersAdi1", QStringLiteral("Gündüz")},
                            {"Sb_EkDersAdi2", QStringLiteral("Gece")},
                            {"Sb_EkDersAdi3", QStringLiteral("Hafta Sonu")},
                            {"Sb_EkDersAdi4", QStringLiteral("Program Dışı")},
                            {"Sb_EkDersAdi5", QStringLiteral("Diğer")},
                            {"Sb_RaporSiniriSozlesmeli", 30},
                            {"Sb_RaporOraniSozlesmeli", 50},
                            {"Sb_RaporSiniriSozlesmeliGecici", 2},
                            {"Sb_RaporOraniSozlesmeliGecici", 100},
                            {"Sb_SozlesmeliGeciciGosterge1", 15000},
                            {"Sb_SozlesmeliGeciciGosterge2", 17000},
                            {"Sb_SozlesmeliGeciciGosterge3", 19000}});
  }
  Ekle(db, "Sb_KismiZamanliTutari", ColumnType::Currency);
  Ekle(db, "Sb_KismiZamanliSaatUcreti", ColumnType::Currency);
  // Older versions added the hour limit as Integer and retyped it to Currency; a missing field
  // is added as Currency at once.
  if (Ekle(db, "Sb_KismiZamanliSaatSiniri", ColumnType::Currency)) {
    // The part-time teachers' hour limit. Their contract amount and hourly wage are left empty: no
    // current official figure of them is known (the 58,30 and 9,7166 earlier versions wrote are
    // long outdated), so the officer types them and the calculation refuses such a person until
    // then.
    Yaz(db, kSabit, {{"Sb_KismiZamanliSaatSiniri", 6}});
  } else {
    BoyutuDegilseTipDegistir(db, kSabit, QStringLiteral("Sb_KismiZamanliSaatSiniri"), 8,
                             ColumnType::Currency);
  }
  Ekle(db, "Sb_SendikaVergidenDus", ColumnType::YesNo);
  Ekle(db, "Sb_OzellestirmeDamgaKes", ColumnType::YesNo);
  if (Ekle(db, "Sb_SSKEskiHesaplama", ColumnType::Byte))
    Yaz(db, kSabit, {{"Sb_SSKEskiHesaplama", 1, "Sb_Ay<10"}});  // (C)
  AlanEkle(db, kFark, QStringLiteral("Sb_TayinZayif"), ColumnType::Long);
  is.commit();
}

// ---- stage 11 -----------------------------------------------------------------------------------

void NakitFisiSaymanlikSubeKodu(KontrolBaglami& k) {
  AlanEkle(k.db, kFisBaslik, QStringLiteral("txtBankaSaymanlikSubeKodu"), ColumnType::Text, 12);
}

// ---- stage 14 -----------------------------------------------------------------------------------

void SendikaYardimiVeAsgariUcretAlanlari(KontrolBaglami& k) {
  const auto& db = k.db;
  Numaralama::YazmaBirimi is(db, Numaralama::Birim::Sema);
  if (Ekle(db, "Sb_SendikaYardimi", ColumnType::Currency) && k.yil == 2006) {
    // (D) the union aid and allowances of 2006, for a database of 2006.
    YazHataGec(db, kSabit, {{"Sb_SendikaVergidenDus", true, "Sb_Ay>3"},
                            {"Sb_SendikaYardimi", 20.00, "Sb_Ay=4"},
                            {"Sb_Aile_Yardimi", 2250, "Sb_Ay=4"},
                            {"Sb_SendikaYardimi", 5.00, "Sb_Ay>4"},
                            {"Sb_Aile_Yardimi", 1500, "Sb_Ay>4"},
                            {"Sb_EkDersUcreti1", 140, "Sb_Ay>3"},
                            {"Sb_EkDersUcreti2", 150, "Sb_Ay>3"},
                            {"Sb_EkDersUcreti3", 150, "Sb_Ay>3"}});
  }
  if (Ekle(db, "Sb_AsgariUcretBrutTutar", ColumnType::Currency) && k.yil == 2008)
    Yaz(db, kSabit, {{"Sb_AsgariUcretBrutTutar", 562.5, "Sb_Ay=1"}});  // (E)
  const bool gridSil = AlanEkle(db, kFark, QStringLiteral("Sb_SendikaYardimi"), ColumnType::Currency);
  is.commit();
  // The salary grids of this database's year keep a column layout that no longer fits: they
  // are rebuilt when missing. Files follow the committed change, never precede it.
  if (gridSil && !k.programYolu.isEmpty() && !k.dosya.isEmpty()) {
    const QString klasor = QFileInfo(k.dosya).absolutePath();
    for (const char* ad : {"Maas.SS3", "Fark.SS3", "Kistel.SS3"})
      if (const auto yol = mvx::io::findNoCase(klasor, QString::fromLatin1(ad)))
        DosyaSilHataGec(*yol);
  }
}

// ---- stage 16 -----------------------------------------------------------------------------------

void Sozlesmeli4BVeAdliyeAlanlari(KontrolBaglami& k) {
  const auto& db = k.db;
  Numaralama::YazmaBirimi is(db, Numaralama::Birim::Sema);
  Ekle(db, "Sb_SozlesmeTutari4B", ColumnType::Currency);
  Ekle(db, "Sb_RaporSiniriSozlesmeli4B", ColumnType::Byte);
  if (Ekle(db, "Sb_RaporOraniSozlesmeli4B", ColumnType::Single)) {
    // (F) 657-4/B contract values from July on.
    Yaz(db, kSabit, {{"Sb_SozlesmeTutari4B", 1075.00, "Sb_Ay>6"},
                     {"Sb_RaporSiniriSozlesmeli4B", 0, "Sb_Ay>6"},
                     {"Sb_RaporOraniSozlesmeli4B", 0, "Sb_Ay>6"}});
  }
  Ekle(db, "Sb_AdliyeTavani", ColumnType::Currency);
  Ekle(db, "Sb_AdliyeVergiTavani", ColumnType::Currency);
  for (const char* ad : {"Sb_EkOdemeSendika", "Sb_EkOdemeSSK", "Sb_GorevTutar657", "Sb_agikesintisi"})
    Ekle(db, ad, ColumnType::YesNo);
  is.commit();
}

// ---- stage 17 -----------------------------------------------------------------------------------

void PrimOranlariAlanlari(KontrolBaglami& k) {
  const auto& db = k.db;
  Numaralama::YazmaBirimi is(db, Numaralama::Birim::Sema);
  Ekle(db, "Sb_YaslilikPrimiDevlet", ColumnType::Single);
  Ekle(db, "Sb_SaglikPrimiDevlet", ColumnType::Single);
  Ekle(db, "Sb_YaslilikPrimiKisi", ColumnType::Single);
  if (Ekle(db, "Sb_SaglikPrimiKisi", ColumnType::Single)) {
    // (G) pension and health premium rates.
    Yaz(db, kSabit, {{"Sb_YaslilikPrimiDevlet", 11.00},
                     {"Sb_SaglikPrimiDevlet", 7.50},
                     {"Sb_YaslilikPrimiKisi", 9.00},
                     {"Sb_SaglikPrimiKisi", 5.00}});
  }
  if (Ekle(db, "Sb_SaglikPrimiDevletNormalPersonel", ColumnType::Single))
    Yaz(db, kSabit, {{"Sb_SaglikPrimiDevletNormalPersonel", 12}});
  is.commit();
}

// ---- stage 18 -----------------------------------------------------------------------------------

void IcraVeSendikaAyarlari(KontrolBaglami& k) {
  const auto& db = k.db;
  Numaralama::YazmaBirimi is(db, Numaralama::Birim::Sema);
  Ekle(db, "Sb_EkOdemeIcraKesintisi", ColumnType::YesNo);
  Ekle(db, "Sb_SendikaIcraKesintisi", ColumnType::YesNo);
  if (Ekle(db, "Sb_SendikaYardimindanSendikaKes", ColumnType::YesNo))
    Yaz(db, kSabit, {{"Sb_SendikaYardimindanSendikaKes", true}});
  AlanEkle(db, QStringLiteral("Sabit_Tazminat_Isimleri"), QStringLiteral("Sb_EmKes_Yok"),
           ColumnType::YesNo);
  if (Ekle(db, "Sb_SSKAylikHesapla", ColumnType::YesNo))
    Yaz(db, kSabit, {{"Sb_SSKAylikHesapla", false}});
  if (Ekle(db, "Sb_EkOdemeRaporKes4B", ColumnType::YesNo))
    Yaz(db, kSabit, {{"Sb_EkOdemeRaporKes4B", false}});
  if (Ekle(db, "Sb_SGKMatrahtanHesapla", ColumnType::YesNo))
    Yaz(db, kSabit, {{"Sb_SGKMatrahtanHesapla", false}});
  is.commit();
}

// ---- stage 21 -----------------------------------------------------------------------------------

void NakitFisiSosyalYardimAlani(KontrolBaglami& k) {
  AlanEkle(k.db, kFisBaslik, QStringLiteral("bytSosyalYardimUcretteCiksin"), ColumnType::Byte);
}

// ---- stage 22 -----------------------------------------------------------------------------------

void SGKPrimOranlariAlanlari(KontrolBaglami& k) {
  const auto& db = k.db;
  Numaralama::YazmaBirimi is(db, Numaralama::Birim::Sema);
  Ekle(db, "Sb_SGKYaslilikPrimiDevlet", ColumnType::Single);
  Ekle(db, "Sb_SGKSaglikPrimiDevlet", ColumnType::Single);
  Ekle(db, "Sb_SGKKisaVadeliDevlet", ColumnType::Single);
  Ekle(db, "Sb_SGKYaslilikPrimiKisi", ColumnType::Single);
  if (Ekle(db, "Sb_SGKSaglikPrimiKisi", ColumnType::Single)) {
    // (H) SGK premium rates.
    Yaz(db, kSabit, {{"Sb_SGKYaslilikPrimiDevlet", 11.00},
                     {"Sb_SGKSaglikPrimiDevlet", 7.50},
                     {"Sb_SGKKisaVadeliDevlet", 2.00},
                     {"Sb_SGKYaslilikPrimiKisi", 9.00},
                     {"Sb_SGKSaglikPrimiKisi", 5.00}});
  }
  is.commit();
}

void NakitFisiKalemleriniYenile(KontrolBaglami& k) {
  if (k.programYolu.isEmpty()) return;  // building the template itself: its lines are its own
  const auto sablonYolu = SablonBul(k.programYolu, QString::fromLatin1(kBordroSablonu));
  if (!sablonYolu) return;  // no template to take the lines from: the lines stay as they are
  // The template is read completely before anything changes here; a template without the
  // table leaves the voucher lines as they are.
  const QString baglanti = QStringLiteral("mvx_sablon_") + QUuid::createUuid().toString(QUuid::Id128);
  struct Kapat {
    QString ad;
    ~Kapat() { mvx::db::Database::close(ad); }
  } kapat{baglanti};
  const auto sablon = mvx::db::Database::open(baglanti, *sablonYolu, mvx::db::OpenMode::ReadOnly);
  const auto sablonTablo = mvx::db::readTable(sablon, kFisDetay);
  const auto hedefTablo = mvx::db::readTable(k.db, kFisDetay);
  if (!sablonTablo || !hedefTablo) return;
  // Copied by column name: the columns both tables have, except a counter (the row's own id).
  QStringList alanlar;
  for (const auto& c : hedefTablo->columns)
    if (c.type != ColumnType::Counter && sablonTablo->column(c.name)) alanlar << c.name;
  if (alanlar.isEmpty()) return;
  QStringList quoted;
  for (const QString& a : alanlar) quoted << mvx::db::quoteIdentifier(a);
  const QString secim = QStringLiteral("SELECT %1 FROM %2 WHERE lngKod = ?")
                            .arg(quoted.join(QLatin1Char(',')), mvx::db::quoteIdentifier(kFisDetay));
  QList<QVariantList> satirlar;
  for (int kod : {5, 7, 8, 9})
    for (auto c = sablon.query(secim, {kod}); c.next();) {
      QVariantList r;
      for (int i = 0; i < alanlar.size(); ++i) r << c.value(i);
      satirlar << r;
    }
  // A template that carries no lines of these definitions gives nothing to replace them by.
  if (satirlar.isEmpty()) return;
  const QString ekle = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(mvx::db::quoteIdentifier(kFisDetay), quoted.join(QLatin1Char(',')),
                                QStringList(alanlar.size(), QStringLiteral("?")).join(QLatin1Char(',')));
  Numaralama::YazmaBirimi is(k.db, Numaralama::Birim::Sema);
  k.db.execute(QStringLiteral("DELETE FROM %1 WHERE lngKod IN (5, 7, 8, 9)")
                   .arg(mvx::db::quoteIdentifier(kFisDetay)));
  for (const QVariantList& r : satirlar) k.db.execute(ekle, mvx::db::Params::fromList(r));
  is.commit();
}

void KisaVadeliAlanlari(KontrolBaglami& k) {
  const auto& db = k.db;
  Numaralama::YazmaBirimi is(db, Numaralama::Birim::Sema);
  if (AlanEkle(db, kFisBaslik, QStringLiteral("bytKisaVadeliYasliliktaCiksin"), ColumnType::Byte))
    Ata(db, kFisBaslik, QStringLiteral("bytKisaVadeliYasliliktaCiksin"), 1);
  Ekle(db, "Sb_SGKKisaVadeliDevletEmekli", ColumnType::Single);
  is.commit();
}

// ---- stage 24 -----------------------------------------------------------------------------------

void AileCocukAlanlari(KontrolBaglami& k) {
  const auto& db = k.db;
  Numaralama::YazmaBirimi is(db, Numaralama::Birim::Sema);
  Ekle(db, "Sb_AileCocukYardimiDamgaKes", ColumnType::YesNo);
  Ekle(db, "Sb_SGKSendikaYardimiEkle", ColumnType::YesNo);
  Ekle(db, "Sb_SGKAileCocukYardimiEkle", ColumnType::YesNo);
  Ekle(db, "Sb_SGKAsgariUcret", ColumnType::Currency);
  Ekle(db, "Sb_SGKAileIstisnaPuani", ColumnType::Single);
  Ekle(db, "Sb_SGKCocukIstisnaPuani", ColumnType::Single);
  Ekle(db, "Sb_SGKMaxCocukIstisnaSayisi", ColumnType::Byte);
  Ekle(db, "Sb_VergiAileCocukYardimiEkle", ColumnType::YesNo);
  Ekle(db, "Sb_VergiAileIstisnaPuani", ColumnType::Single);
  Ekle(db, "Sb_VergiCocukIstisnaPuani", ColumnType::Single);
  if (Ekle(db, "Sb_VergiMaxCocukIstisnaSayisi", ColumnType::Byte)) AileCocukAyarlariniAktar(k);
  Ekle(db, "Sb_VergiEkOdemeEkle", ColumnType::YesNo);
  is.commit();
}

// ---- stage 25 -----------------------------------------------------------------------------------

bool AltiEkDersSabitAlanlari(KontrolBaglami& k) {
  const auto& db = k.db;
  Numaralama::YazmaBirimi is(db, Numaralama::Birim::Sema);
  const char* eski[] = {"Sb_EkDers_Ucreti_Gunduz", "Sb_EkDers_Ucreti_Gece",
                        "Sb_EkDers_Ucreti_HaftaSonu", "Sb_EkDers_Ucreti_ProgramDisi",
                        "Sb_EkDers_Ucreti_Diger"};
  for (int n = 0; n < 5; ++n)
    AlanAdiDegistir(db, kSabit, QString::fromLatin1(eski[n]),
                    QStringLiteral("Sb_EkDersUcreti%1").arg(n + 1));
  Ekle(db, "Sb_EkDersUcreti6", ColumnType::Currency);
  const bool eklendi = Ekle(db, "Sb_EkDersAdi6", ColumnType::Text, 20);
  if (eklendi) {
    // (K) the three out-of-programme kinds.
    YazHataGec(db, kSabit, {{"Sb_EkDersAdi4", QStringLiteral("Program Dışı Gündüz")},
                            {"Sb_EkDersAdi5", QStringLiteral("Program Dışı Gece")},
                            {"Sb_EkDersAdi6", QStringLiteral("Program Dışı H.Sonu")}});
  }
  is.commit();
  return eklendi;
}

void NakitFisiEkDers6Alani(KontrolBaglami& k) {
  AlanEkle(k.db, kFisBaslik, QStringLiteral("bytEkDers6Dahil"), ColumnType::Byte);
}

// ---- stage 26 -----------------------------------------------------------------------------------

void LisansustuOranlari(KontrolBaglami& k) {
  const auto& db = k.db;
  Numaralama::YazmaBirimi is(db, Numaralama::Birim::Sema);
  for (const auto& [eski, yeni] : {std::pair{"MasterYuzdesi", "Sb_MasterOrani"},
                                   std::pair{"DoktoraYuzdesi", "Sb_DoktoraOrani"}}) {
    const QString bir = QString::fromLatin1(yeni) + QLatin1Char('1');
    AlanAdiDegistir(db, kSabit, QString::fromLatin1(eski), bir);
    for (int n = 2; n <= 6; ++n) {
      const QString alan = QString::fromLatin1(yeni) + QString::number(n);
      // (L) each added rate starts as rate 1 (when there is one to copy).
      if (AlanEkle(db, kSabit, alan, ColumnType::Single) && AlanVar(db, kSabit, bir))
        db.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET %1 = %2")
                       .arg(mvx::db::quoteIdentifier(alan), mvx::db::quoteIdentifier(bir)));
    }
  }
  is.commit();
}

// ---- stage 27 -----------------------------------------------------------------------------------

// The first year the union payment is made every month.
constexpr int kSendikaHerAyIlkYil = 2024;

void SendikaYardimiAylariAlani(KontrolBaglami& k) {
  const auto& db = k.db;
  Numaralama::YazmaBirimi is(db, Numaralama::Birim::Sema);
  if (Ekle(db, "Sb_SendikaYardimiAylari", ColumnType::Text, 12)) {
    // (M) one character per month: January, April, July and October until 2023, every month from
    // 2024 (the year's own figures write it again for the years they hold); the union aid of 750
    // from the database year 2016 on.
    Yaz(db, kSabit, {{"Sb_SendikaYardimiAylari", k.yil >= kSendikaHerAyIlkYil ? QStringLiteral("111111111111")
                                                                                : QStringLiteral("100100100100")}});
    if (k.yil >= 2016) Yaz(db, kSabit, {{"Sb_SendikaYardimi", 750}});
  }
  is.commit();
}

// ---- stages 29, 31, 35, 37 ----------------------------------------------------------------------

void IstenAyrilanlarAlani(KontrolBaglami& k) {
  Ekle(k.db, "Sb_Isten_Ayrilanlar_Gozukmesin", ColumnType::YesNo);
}

namespace {
// Renames an old field and gives it its new type and value. The value is written before the
// retype, so no old value has to fit the new type.
void YeniAdTipDeger(const mvx::db::Database& db, const char* eski, const char* yeni,
                    std::optional<ColumnType> tur, const QVariant& deger) {
  const QString y = QString::fromLatin1(yeni);
  if (!AlanAdiDegistir(db, kSabit, QString::fromLatin1(eski), y)) return;
  if (tur) {
    Ata(db, kSabit, y, QVariant());
    TipDegistir(db, kSabit, y, *tur);
  }
  Ata(db, kSabit, y, deger);
}
}  // namespace

void CSGBIsKoluAlani(KontrolBaglami& k) {
  Numaralama::YazmaBirimi is(k.db, Numaralama::Birim::Sema);
  YeniAdTipDeger(k.db, "Sb_Tazminat_Emekli_Kesenek", "SB_CSGB_IsKolu", ColumnType::Byte, 0);
  is.commit();
}

void BireyselEmeklilikSabitAlanlari(KontrolBaglami& k) {
  Numaralama::YazmaBirimi is(k.db, Numaralama::Birim::Sema);
  YeniAdTipDeger(k.db, "Sb_Tasarruf_Personel", "Sb_BireyselEmeklilikOrani", std::nullopt, 3);
  YeniAdTipDeger(k.db, "Sb_Tasarruf_Devlet", "Sb_AileVeCocuktanSendikaKes", ColumnType::YesNo,
                 false);
  YeniAdTipDeger(k.db, "Sb_VergiIadesi_Bolen", "Sb_TerfiBesKesintisiVar", ColumnType::Byte, 1);
  YeniAdTipDeger(k.db, "Sb_VergiIadesi_Indirim_Orani", "Sb_Engelli_Cocuk_Yardim_orani",
                 std::nullopt, 50);
  // The automatic private-pension contribution is 3 % of the premium base by law (4632 additional
  // art. 2, public employees from 2017): a month holding none would deduct nothing from an
  // enrolled person without a rate of his own. Every month left empty (Null or 0) gets it; a rate
  // typed for the month stays.
  if (k.yil >= 2017 && mvx::db::columnExists(k.db, kSabit, QStringLiteral("Sb_BireyselEmeklilikOrani")))
    k.db.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_BireyselEmeklilikOrani = 3 "
                                "WHERE Sb_BireyselEmeklilikOrani IS NULL OR Sb_BireyselEmeklilikOrani = 0"));
  is.commit();
}

void UcretsizIzinGSS5434Alani(KontrolBaglami& k) {
  Numaralama::YazmaBirimi is(k.db, Numaralama::Birim::Sema);
  if (Ekle(k.db, "Sb_UcretsizIzinGSS5434Al", ColumnType::Byte))
    Yaz(k.db, kSabit, {{"Sb_UcretsizIzinGSS5434Al", 1}});
  is.commit();
}

}  // namespace Sema
