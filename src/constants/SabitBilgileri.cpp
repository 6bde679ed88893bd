// The monthly constants record: the binding table of Sabit_Bilgiler and its reader and writer.

#include "constants/SabitBilgileri.h"
#include "constants/SabitAlanListesi.h"

#include "platform/money/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "common/NumaraKusagi.h"
#include "common/Okuyucular.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"

namespace Sabitler {

namespace {

// SabitBilgileriYaz looks for this name in the caller's column list, ignoring case, to decide how
// the paymaster's number is guarded.
const QString kMutemetSutunu = QStringLiteral("Sb_MutemetPersonelNo");

namespace db = mvx::db;

const QString kTablo = QStringLiteral("Sabit_Bilgiler");

// The column name is the member's own name turned into text, so column and member cannot drift
// apart. Renaming a member therefore also changes the column that is read and written.
#define MVX_ALAN(uye) \
  SabitAlani { QStringView(u"" #uye), &SabitBilgileri::uye }
#define MVX_ALAN_VIRGUL(uye) MVX_ALAN(uye),

// The order of MVX_SABIT_ALANLARI becomes the order of the binding. Each entry brings its own
// trailing comma, which a braced initialiser accepts after the last one.
const std::vector<SabitAlani> kAlanlar = {MVX_SABIT_ALANLARI(MVX_ALAN_VIRGUL)};

#undef MVX_ALAN

}  // namespace

const mvx::db::RecordBinding<SabitBilgileri>& SabitBaglantisi() {
  // Built on the first call from kTablo and kAlanlar, which are themselves set up at program
  // start. A static initialiser in another source file must not call this, as it could run before
  // them.
  static const mvx::db::RecordBinding<SabitBilgileri> b(kTablo, kAlanlar, mvx::common::KayitOkuyuculari());
  return b;
}

std::span<const SabitAlani> SabitAlanlari() { return SabitBaglantisi().fields(); }

const SabitAlani* SabitAlaniBul(QStringView sutun) { return SabitBaglantisi().find(sutun); }

const QStringList& TamSayiIsaretleri() {
  static const QStringList s{QStringLiteral("Sb_CocukSayisiOtomatik"), QStringLiteral("Sb_SSKEskiHesaplama"),
                             QStringLiteral("Sb_UcretsizIzinGSS5434Al"), QStringLiteral("Sb_TerfiBesKesintisiVar")};
  return s;
}

QVariant AlanDegeri(const SabitBilgileri& kayit, const SabitAlani& alan) { return SabitBaglantisi().value(kayit, alan); }

void AlanDegeriAta(SabitBilgileri& kayit, const SabitAlani& alan, const QVariant& deger) {
  SabitBaglantisi().assign(kayit, alan, deger);
}

bool SabitBilgileriVarMi(const db::Database& db, int ay) {
  // Selects the constant 1 instead of a column, so a row whose columns are Null still counts as
  // present.
  return db.lookup(QStringLiteral("SELECT 1 FROM Sabit_Bilgiler WHERE Sb_Ay = ? LIMIT 1"), {ay}).isValid();
}

std::optional<SabitBilgileri> SabitBilgileriOku(const db::Database& db, int ay) {
  std::optional<SabitBilgileri> k = SabitBaglantisi().read(db, {{u"Sb_Ay", ay}});
  // The record carries the month asked for, so it can be handed back to SabitBilgileriYaz, which
  // takes its key from Sb_Ay.
  if (k) k->Sb_Ay = ay;
  return k;
}

std::array<std::optional<SabitBilgileri>, 12> YilinSabitBilgileriOku(const db::Database& db) {
  std::array<std::optional<SabitBilgileri>, 12> aylar;
  // The rowid in the ordering makes the choice among several rows of one month repeatable: the one
  // with the lowest rowid comes first.
  for (db::Cursor c = db.query(
           QStringLiteral("SELECT * FROM Sabit_Bilgiler WHERE Sb_Ay BETWEEN 1 AND 12 ORDER BY Sb_Ay, rowid"));
       c.next();) {
    const int ay = int(MGenel::NullToCurrency(c.value(QStringLiteral("Sb_Ay"))).toLongBankers());
    // The range test protects the index ay - 1. A slot already filled is kept, so later rows of
    // the same month are passed over.
    if (ay < 1 || ay > 12 || aylar[size_t(ay - 1)]) continue;
    SabitBilgileri k{};
    SabitBaglantisi().readRow(c, k);
    k.Sb_Ay = ay;
    aylar[size_t(ay - 1)] = std::move(k);
  }
  return aylar;
}

bool SabitBilgileriYaz(const db::Database& db, const SabitBilgileri& kayit, const QStringList& sutunlar,
                       EksikSutun eksik, const Numaralama::Yukleme* mutemet) {
  // Checked before the unit of work opens, so a month such as 0 or 23 is refused without touching
  // the database.
  if (!GecerliAy(kayit.Sb_Ay)) throw std::invalid_argument("Sabit_Bilgiler: month index outside 1..22");
  db::UnitOfWork is(db);
  // Declared outside the branches so that it lives through the write below. It stays empty when
  // the paymaster column is named without `mutemet`, the case of work that may write the number
  // unchecked. The number is the whole part of the Para member.
  std::optional<Numaralama::KisiReferansTuru> referans;
  if (!sutunlar.contains(kMutemetSutunu, Qt::CaseInsensitive))
    referans.emplace(db);  // a row added without the column names nobody; an update leaves it
  else if (mutemet)
    referans.emplace(db, qint32(kayit.Sb_MutemetPersonelNo.wholePart()), *mutemet);
  // The month goes in as the key, separately from the columns, which is why `sutunlar` need not
  // name it.
  const bool yeni = SabitBaglantisi().write(db, kayit, sutunlar, {{u"Sb_Ay", kayit.Sb_Ay}}, eksik);
  // The ticks kept in whole-number columns hold the number 1 when on, as their other writers
  // store them (the binding writes a bool as Yes, -1).
  for (const QString& s : TamSayiIsaretleri()) {
    // A tick the caller did not name keeps its stored value. The column test is needed with
    // EksikSutun::Skip: the binding has then passed over a column the table lacks, and the UPDATE
    // below would fail on it.
    if (!sutunlar.contains(s, Qt::CaseInsensitive) || !db::columnExists(db, QStringLiteral("Sabit_Bilgiler"), s))
      continue;
    // The pointer is used without a null test, so every name in TamSayiIsaretleri() must also be a
    // column of the binding.
    const SabitAlani* alan = SabitAlaniBul(s);
    // A column name cannot be a bound parameter, so it is put into the text; it comes from the
    // fixed list above, not from the caller. A tick that is on was just stored as -1 and becomes 1
    // here, inside the same unit of work.
    db.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET %1 = ? WHERE Sb_Ay = ?").arg(s),
               {MGenel::NullToBoolean(AlanDegeri(kayit, *alan)) ? 1 : 0, kayit.Sb_Ay});
  }
  is.commit();
  return yeni;
}

bool AySatiriYaz(const db::Database& db, const SabitBilgileri& kayit, const QStringList& sutunlar,
                 const Numaralama::Yukleme* mutemet) {
  db::UnitOfWork is(db);
  const bool yeni = SabitBilgileriYaz(db, kayit, sutunlar, EksikSutun::Error, mutemet);
  // The flags are written in a second pass because the caller's columns may include them with
  // approvals set. An existing row skips this and keeps whatever the first write left. The second
  // call finds the row present, so the result must come from the first.
  if (yeni) {
    SabitBilgileri onaysiz = kayit;
    OnaylariKaldir(onaysiz);
    // Works on a copy, as the caller's record is const. Skip lets a table without one of the flag
    // columns through, and no `mutemet` is needed because the paymaster column is not among these.
    SabitBilgileriYaz(db, onaysiz, OnayBayraklari(), EksikSutun::Skip);
  }
  is.commit();
  return yeni;
}

const QStringList& OnayBayraklari() {
  static const QStringList b{QStringLiteral("Sb_Ay_Onay"), QStringLiteral("Sb_EkDers_Onay"),
                             QStringLiteral("Sb_Fark_Onay"), QStringLiteral("Sb_Terfii_Onay")};
  return b;
}

// Must clear the same four members that OnayBayraklari() names: AySatiriYaz clears with this and
// writes with that list.
void OnaylariKaldir(SabitBilgileri& k) { k.Sb_Ay_Onay = k.Sb_EkDers_Onay = k.Sb_Fark_Onay = k.Sb_Terfii_Onay = false; }

QStringList TumSutunlar() { return SabitBaglantisi().columns(); }

QStringList SgkFormuSutunlari() {
  // The list holds Sb_MutemetPersonelNo, so a save with it needs the loaded person for the check
  // in SabitBilgileriYaz. It holds no approval flag, so saving an existing month leaves its
  // approvals alone.
  return {QStringLiteral("Sb_SSK_Isyeri_Sicil_No"),
          QStringLiteral("Sb_Maas_Katsayisi"),
          QStringLiteral("Sb_SGKAsgariUcret"),
          QStringLiteral("Sb_AsgariUcretBrutTutar"),
          QStringLiteral("Sb_Damga_Vergisi_Orani"),
          QStringLiteral("Sb_SSK_Taban_BirGun"),
          QStringLiteral("Sb_SSK_Tavan_BirGun"),
          QStringLiteral("Sb_SGKYaslilikPrimiDevlet"),
          QStringLiteral("Sb_SGKYaslilikPrimiKisi"),
          QStringLiteral("Sb_SGKSaglikPrimiDevlet"),
          QStringLiteral("Sb_SGKSaglikPrimiKisi"),
          QStringLiteral("Sb_SGKKisaVadeliDevlet"),
          QStringLiteral("Sb_SGKKisaVadeliDevletEmekli"),
          QStringLiteral("Sb_Issizlik_Dev"),
          QStringLiteral("Sb_Issizlik_Per"),
          QStringLiteral("Sb_Emekli_SSK_Dev"),
          QStringLiteral("Sb_Emekli_SSK_Per"),
          QStringLiteral("Sb_SSK_Gun_Saat_Siniri"),
          QStringLiteral("Sb_SSK_Sozlesmeli_Gun_Saat_Siniri"),
          QStringLiteral("Sb_Sakatlik_Indirimi1"),
          QStringLiteral("Sb_Sakatlik_Indirimi2"),
          QStringLiteral("Sb_Sakatlik_Indirimi3"),
          QStringLiteral("Sb_SSKEskiHesaplama"),
          QStringLiteral("Sb_BireyselEmeklilikOrani"),
          QStringLiteral("Sb_Isten_Ayrilanlar_Gozukmesin"),
          QStringLiteral("Sb_SSKAylikHesapla"),
          QStringLiteral("Sb_Adres"),
          QStringLiteral("Sb_Adres2"),
          QStringLiteral("Sb_Kurum_Il"),
          QStringLiteral("Sb_Kurum_Ilce"),
          QStringLiteral("Sb_PostaKodu"),
          QStringLiteral("Sb_MutemetPersonelNo"),
          QStringLiteral("Sb_Mutemet_Adi"),
          QStringLiteral("Sb_Mutemet_Soyadi"),
          QStringLiteral("Sb_Mutemet_Unvani"),
          QStringLiteral("Sb_Ita_Adi_Soyadi"),
          QStringLiteral("Sb_Ita_Unvani"),
          QStringLiteral("Sb_Tahakkuk_Adi"),
          QStringLiteral("Sb_Tahakkuk_Soyadi"),
          QStringLiteral("Sb_Tahakkuk_Unvani"),
          QStringLiteral("SB_CSGB_IsKolu"),
          QStringLiteral("SB_BASLIK"),
          QStringLiteral("SB_ONAY1"),
          QStringLiteral("SB_ONAY2"),
          QStringLiteral("SB_ONAY3"),
          QStringLiteral("SB_ONAY4"),
          QStringLiteral("SB_ONAY5")};
}

// An empty column reads as 0 and so counts as 1; 0.5 also gives 1, while 1.25 stays.
Para EnAzBirKatsayi(Para deger) { return deger < Para(1) ? Para(1) : deger; }

// Unlike EnAzBirKatsayi the replacement is not the limit itself: 0 or 0.5 is stored as 1000, but 1
// stays 1.
Para ListeSifirlamaKatsayisiSaklanan(Para girilen) { return girilen < Para(1) ? Para(1000) : girilen; }

}  // namespace Sabitler
