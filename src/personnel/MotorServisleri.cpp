/*
 * Passes the questions of the personnel screens on to the engine's helpers, mostly as single calls
 * that trim an argument or turn the result into a plain type. Two local helpers serve the rest:
 * sabitler() reads the month's constants for two of the switches, and sutunVar() tests the schema
 * before the union table is touched. Nothing is kept between calls except two code lists built on
 * first use.
 */
#include "personnel/MotorServisleri.h"

#include <exception>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "constants/SabitBilgileri.h"
#include "engine/AyarOkuyuculari.h"
#include "engine/Gostergeler.h"
#include "engine/KisiAramalari.h"
#include "engine/KodListeleri.h"
#include "engine/KumulatifMatrah.h"
#include "engine/SecimListeleri.h"
#include "engine/SendikaTanimlari.h"
#include "platform/money/DecimalDigits.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"

namespace Personel::Motor {

namespace db = mvx::db;

namespace {

// A missing table and a missing column both give false, so callers need one test for either case.
bool sutunVar(const db::Database& d, const QString& tablo, const QString& sutun) {
  const auto t = db::readTable(d, tablo);
  return t && t->column(sutun);
}

// Turns a failed read into "no constants", which makes the switches built on it answer false
// instead of throwing. The constants are read anew on each call.
std::optional<Sabitler::SabitBilgileri> sabitler(const Donem& donem) {
  try {
    return Sabitler::SabitBilgileriOku(donem.BordroDb, donem.Ay);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

int Gosterge(const Donem& donem, int derece, int kademe) { return MGenel::Gosterge_Bul(donem, derece, kademe); }

int EkGosterge(const Donem& donem, int derece, const QString& unvan) {
  return MGenel::EkGosterge_Bul(donem, derece, unvan.trimmed());
}

bool EmekliEkGostergeFiiliDereceden(const Donem& donem) {
  const auto s = sabitler(donem);
  return s && s->Sb_EmEkGos_FiilDer_Al;
}

const QStringList& IslemKodlari() {
  static const QStringList k = MGenel::IslemKodlari().mid(1);  // without the empty item
  return k;
}

// Searches the engine's full list, whose first item is empty, so the result is one higher than the
// caption's index in IslemKodlari() above: the caption at index 0 there gives 1, and 0 stays free
// for no match.
int KadroDurumuIndexBul(const QString& saklanan) { return MGenel::KadroDurumuIndexBul(MGenel::IslemKodlari(), saklanan); }

QString YararlanmaNedeniAdi(int kod) { return MGenel::YararlanmaNedeniAdi(kod); }

int YararlanmaNedeniKodu(const QString& baslik) { return MGenel::YararlanmaNedeniKodu(baslik); }

const QList<int>& YararlanmaNedeniKodlari() {
  static const QList<int> k = [] {
    QList<int> l;
    for (const MGenel::YararlanmaNedeni& y : MGenel::kYararlanmaNedenleri) l << y.kod;
    return l;
  }();
  return k;
}

QString TerfiTuruAciklama(const QString& metin) { return genelmodule::TerfiTuruAciklama(metin); }

bool TerfiPersonelGosterAl(const Donem& donem) { return genelmodule::TerfiPersonelGosterAl(donem); }

bool OtomatikKidemTerfisi(const Donem& donem) {
  const auto s = sabitler(donem);
  return s && s->Sb_Otomatik_Kidem_Terfisi;
}

bool SSK15_14Donemi(const Donem& donem) { return genelmodule::SSK15_14Donemi(donem); }

Para KumulatifMatrahBul(const Donem& donem, int siraNo, int ay, bool dahil) {
  return Module_Ortak::KumulatifMatrahBul(donem, siraNo, ay, dahil);
}

double OzelHizmetPuani(const Donem& donem, int siraNo, int ay) {
  return mvx::money::shortestDouble(genelmodule::OzelHizmetPuani(donem, siraNo, ay));
}

double EgitimTazminatOrani(const Donem& donem, int siraNo, int ay) {
  // A rate that cannot be read as a number counts as 0.
  return mvx::common::degerSayi(genelmodule::EgitimTazminatOrani(donem, siraNo, ay)).value_or(0);
}

QString BankaSubeKodu(const Donem& donem) { return genelmodule::BankaBilgileriniOku(donem, 1).subeKodu.trimmed(); }

void SendikaBilgileriOlustur(const Donem& donem) {
  if (!sutunVar(donem.SabitDb, QStringLiteral("Sendika_Bilgileri"), QStringLiteral("Sendika_Adi"))) return;
  MGenel::SendikaBilgileriOlustur(donem);
}

QStringList SendikaAdlari(const Donem& donem) {
  QStringList adlar;
  const db::Database& s = donem.SabitDb;
  if (!sutunVar(s, QStringLiteral("Sendika_Bilgileri"), QStringLiteral("Sendika_Adi"))) return adlar;
  // A table without the code column is still listed, in row order.
  const QString sira = sutunVar(s, QStringLiteral("Sendika_Bilgileri"), QStringLiteral("Sendika_Kodu"))
                           ? QStringLiteral("Sendika_Kodu")
                           : QStringLiteral("rowid");
  // A column name cannot be bound as a parameter; the text joined on here is one of the two
  // literals above.
  for (db::Cursor c = s.query(QStringLiteral("SELECT Sendika_Adi FROM Sendika_Bilgileri ORDER BY ") + sira); c.next();)
    adlar << MGenel::NullToTrimmedString(c.value(0));
  return adlar;
}

QStringList DigerKesintiAdlari(const Donem& donem) {
  // Ten null texts from the start, so a deduction without a row keeps its place in the list.
  QStringList adlar(10);
  for (db::Cursor c = donem.BordroDb.query(QStringLiteral("SELECT Sb_Key, Sb_Diger_Kesinti_Adi FROM "
                                                          "Sabit_Diger_Kesinti_Isimleri WHERE Sb_Ay = ? ORDER BY Sb_Key"),
                                           {donem.Ay});
       c.next();) {
    const int k = c.value(0).toInt();
    // Key 1 goes to index 0 and key 10 to index 9; a key outside that range is skipped, as it
    // would index past the list.
    if (k >= 1 && k <= 10) adlar[k - 1] = MGenel::NullToTrimmedString(c.value(1));
  }
  return adlar;
}

}  // namespace Personel::Motor
