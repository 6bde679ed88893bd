/*
 * Loads and stores one month's calculation switches and garnishment limit in Sabit_Bilgiler. One
 * constant array ties each tick box to its column, and both reading and saving walk that array
 * after asking the database which of the columns exist, so a switch column the table lacks stays
 * out of the SQL. Reading yields a map keyed by column name; saving takes a map of the same shape
 * holding just the changes. A save checks the limit and the row first and then runs a single
 * UPDATE in a unit of work.
 */
#include "runs/HesapParametreleri.h"

#include <QStringList>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/Oran.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"

namespace HesapParametreleri {

namespace db = mvx::db;

namespace {

const QString kRutin = QStringLiteral("Frm_Hesaplama_Prmtr:Kaydet");

// The array order matters outside this table: kOdakliIlkAnahtar is an index into it, and index 7
// is chkEkOdemeRaporKes4B, so an entry put in before that one shifts the constant's meaning.
// Column names can't be derived from box names; chkIlksanGVMatrahindanDus, for example, goes with
// IlksanGVDahil, without the Sb_ prefix.
const std::array<Anahtar, kAnahtarSayisi> kAnahtarlar{{
    {"CHK_UCRETSIZIZIN_GSS_5434",
     "Ücretsiz İzinde ve Askerde Olan Memurların Genel Sağlık Devlet Oranı 5434 Bölümünden Alınsın",
     "Sb_UcretsizIzinGSS5434Al"},
    {"chkAileVeCocuktanSendikaKes", "Aile ve Çocuk Yardımından Sendika kesintisi yapılsın.",
     "Sb_AileVeCocuktanSendikaKes"},
    {"chkVergiEkOdemeEkle", "Ek Ödemeden Gelir Vergisi Kesilsin.", "Sb_VergiEkOdemeEkle"},
    {"chkVergiAileCocukYardimiEkle", "Aile ve Çocuk Yardımından Gelir Vergisi Kesilsin.",
     "Sb_VergiAileCocukYardimiEkle"},
    {"chkAileCocukYardimiDamgaKes", "Aile ve Çocuk Yardımından Damga Vergisi Kesilsin.",
     "Sb_AileCocukYardimiDamgaKes"},
    {"chkSGKSendikaYardimiEkle", "Sendika yardımından SSK Kesintisi Yapılsın", "Sb_SGKSendikaYardimiEkle"},
    {"chkSGKAileCocukYardimiEkle", "Aile ve Çocuk Yardımından SSK Kesilsin", "Sb_SGKAileCocukYardimiEkle"},
    {"chkEkOdemeRaporKes4B", "4B Personellerde Ek Odemeden Rapor Kesintisi Yapılsın", "Sb_EkOdemeRaporKes4B"},
    {"chkSSKAylikHesap", "SSK Hesabı ayın 1 ile 30 arası hesaplansın.", "Sb_SSKAylikHesapla"},
    {"chkSendikaYardimindanSendikaKes", "Sendika yardımından sendika kesintisi yapılsın.",
     "Sb_SendikaYardimindanSendikaKes"},
    {"chkIcraKesintisi", "Ek ödemeden icra kesintisi yapılmasın.", "Sb_EkOdemeIcraKesintisi"},
    {"chkSendikaIcraKesintisi", "Sendika Yardımından icra kesintisi yapılmasın.", "Sb_SendikaIcraKesintisi"},
    {"chkEkOdemeSSK", "Ek Ödemeden SSK kesintisi yapılsın.", "Sb_EkOdemeSSK"},
    {"chkEkOdemeSndika", "Ek ödeme sendika kesintisi yapılsın.", "Sb_EkOdemeSendika"},
    {"chkOzellestirmeDamgaKes", "Özelleştirme farkından damga vergisi kesilsin.", "Sb_OzellestirmeDamgaKes"},
    {"chkSendikaVergidenDus", "Sendika kesintisini gelir vergisi matrahından düş.", "Sb_SendikaVergidenDus"},
    {"chkCocukSayisiOtomatik", "Çocuk Sayısını Otomatik Olarak Bul", "Sb_CocukSayisiOtomatik"},
    {"chkIkinciGorevOtomatik", "2.Görev bedelini otomatik hesapla.", "Sb_IkinciGorevOtomatik"},
    {"chkTayinBedelindenRaporKesYap", "Tayın bedelinden rapor kesintisi yap.", "Sb_Tayin_Bed_Rapor_Kes"},
    {"chkVekillerdeEmTazmTamaminiAl", "Vekil personeller için emekli tazminatının tamamını al.", "Sb_Vekil_Em_Taz"},
    {"chkIlksanGVMatrahindanDus", "İlksan kesintisini gelir vergisi matrahından düş.", "IlksanGVDahil"},
    {"chkOyakGVMatrahindanDus", "Oyak kesintisini gelir vergisi matrahından düş.", "Sb_OyakGVDahil"},
    {"chkSendikaGVMatrahindanDus", "Olağan Üstü Halden Sendika kesintisi Yap", "Sb_SendikaGvDahil"},
    {"chkEmekliEkGostYerineFiiliEkGost", "Emekli ek göstergesini fiili derecesine göre al.", "Sb_EmEkGos_FiilDer_Al"},
}};

QString sutunAdi(const Anahtar& a) { return QString::fromLatin1(a.sutun); }

// The switches' columns the month table has, with whether each is a Yes/No column.
QHash<QString, bool> sutunTurleri(const db::Database& bordroDb) {
  QHash<QString, bool> evetHayir;
  const auto t = db::readTable(bordroDb, QStringLiteral("Sabit_Bilgiler"));
  // With no readable table definition the map is empty, which callers take as "no switch columns":
  // Oku then selects the limit alone.
  if (!t) return evetHayir;
  for (const Anahtar& a : kAnahtarlar)
    if (const db::ColumnInfo* c = t->column(sutunAdi(a))) evetHayir.insert(sutunAdi(a), c->type == db::ColumnType::YesNo);
  return evetHayir;
}

}  // namespace

const std::array<Anahtar, kAnahtarSayisi>& Anahtarlar() { return kAnahtarlar; }

// The select list is built from the existing switch columns in array order with the limit appended
// last. Cursor column i therefore belongs to sutunlar[i], and the limit sits at index
// sutunlar.size(); the two must be changed together.
Degerler Oku(const db::Database& bordroDb, int ay) {
  Degerler d;
  const QHash<QString, bool> turler = sutunTurleri(bordroDb);
  QStringList sutunlar;
  for (const Anahtar& a : kAnahtarlar)
    if (turler.contains(sutunAdi(a))) sutunlar << sutunAdi(a);
  QStringList secilen = sutunlar;
  secilen << QStringLiteral("Sb_Maas_Orani");
  db::Cursor c = bordroDb.query(
      QStringLiteral("SELECT %1 FROM Sabit_Bilgiler WHERE Sb_Ay = ? LIMIT 1").arg(secilen.join(QStringLiteral(", "))), {ay});
  // Every switch gets an entry before the row is read, so a lookup finds a key even when the
  // column or the whole row is absent.
  for (const Anahtar& a : kAnahtarlar) d.isaretler.insert(sutunAdi(a), false);
  if (!c.next()) return d;
  d.satirVar = true;
  for (int i = 0; i < sutunlar.size(); ++i) {
    const QVariant v = c.value(i);
    d.isaretler.insert(sutunlar.at(i), MGenel::NullToBoolean(v));
  }
  const QVariant oran = c.value(int(sutunlar.size()));
  d.maasOrani = mvx::common::bosMu(oran) ? kVarsayilanOran : MGenel::NullToTrimmedString(oran);
  return d;
}

bool MaasOraniGecerli(const QString& metin) { return mvx::common::oranCoz(metin).has_value(); }

void Kaydet(const db::Database& bordroDb, int ay, const QHash<QString, bool>& degisenler,
            const std::optional<QString>& maasOrani) {
  // Checked before any database access. An absent limit passes, because it won't be written.
  if (maasOrani && !MaasOraniGecerli(*maasOrani)) throw IsHatasi(kOranHatasi, kRutin);
  // An UPDATE that matches no row raises no error, so without this lookup the changes would be
  // lost silently.
  if (!bordroDb.lookup(QStringLiteral("SELECT 1 FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {ay}).isValid())
    throw IsHatasi(Module_Ortak::AyAdiGetir(ay) + QStringLiteral(" ayının sabit bilgileri oluşturulmamış !"), kRutin);
  const QHash<QString, bool> turler = sutunTurleri(bordroDb);
  QStringList atamalar;
  db::Params p;
  for (const Anahtar& a : kAnahtarlar) {
    const auto it = degisenler.constFind(sutunAdi(a));
    // The loop walks the known switches, not the caller's map, so a key that is no switch column
    // can't reach the SQL text.
    if (it == degisenler.constEnd() || !turler.contains(sutunAdi(a))) continue;
    atamalar << db::quoteIdentifier(sutunAdi(a)) + QStringLiteral(" = ?");
    if (turler.value(sutunAdi(a)))
      p.add(it.value());
    else
      p.add(it.value() ? 1 : 0);
  }
  if (maasOrani) {
    atamalar << QStringLiteral("Sb_Maas_Orani = ?");
    p.add(maasOrani->trimmed());
  }
  // Leaves before the two boxless columns are added, so a save without changes doesn't touch them
  // either.
  if (atamalar.isEmpty()) return;
  for (const auto& [sutun, deger] : {std::pair{"Sb_EmTazMatr_Yuk_Tam", false}, std::pair{"Sb_agikesintisi", true}}) {
    if (!db::columnExists(bordroDb, QStringLiteral("Sabit_Bilgiler"), QString::fromLatin1(sutun))) continue;
    atamalar << QString::fromLatin1(sutun) + QStringLiteral(" = ?");
    p.add(deger);
  }
  // The month is bound last because the WHERE placeholder follows those of the SET list. Two
  // switches, a limit and both boxless columns make five assignments and six parameters.
  p.add(ay);
  db::UnitOfWork is(bordroDb);
  bordroDb.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET %1 WHERE Sb_Ay = ?").arg(atamalar.join(QStringLiteral(", "))), p);
  is.commit();
}

}  // namespace HesapParametreleri
