/*
 * Stores and looks up the periods for which salary differences are paid, and moves their
 * coefficients between screen texts, a typed structure and two database tables. The first
 * namespace writes and finds single period rows; the second lists the periods and handles the
 * coefficients. One table of fields ties each text position to its column, and an enum indexes it,
 * so reading, showing and saving depend on both having the same order. A typical path is texts to
 * structure to an UPDATE built from the columns the target table has, and on the way back from the
 * first matching row to the structure to texts.
 */
#include "runs/FarkDonemleri.h"

#include <QStringList>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "engine/KumulatifMatrah.h"
#include "engine/MotorOkuyuculari.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"

namespace MGenel {

namespace db = mvx::db;

namespace {
int tamSayi(const QVariant& v) { return mvx::common::KayitOkuyuculari().toInt(v); }

// Database errors of the period routines under their own name.
template <class F>
auto hataAdiyla(const QString& rutin, F f) {
  try {
    return f();
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, rutin);
  }
}
}  // namespace

// Updates the row with this period number and sequence, or inserts one if there is none. If
// several rows match, the one with the lowest rowid is changed and the others stay.
void Fark_Ayi_Kaydet(const db::Database& bordroDb, int farkNo, int esasAy, int sira, int gun, const QString& aciklama) {
  hataAdiyla(QStringLiteral("General_Function:Fark_Ayi_Kaydet"), [&] {
    db::UnitOfWork is(bordroDb);
    const QVariant satir = bordroDb.lookup(
        QStringLiteral("SELECT rowid FROM Sabit_Fark_Bilgileri WHERE Sb_Fark_Ay = ? AND Sb_Kacinci = ? ORDER BY rowid LIMIT 1"),
        {farkNo, sira});
    // Follows the column order of both statements below, not the order of the function's
    // arguments: the sequence comes before the base month. All are plain integers, so a swap would
    // compile unnoticed.
    const db::Params p{farkNo, sira, esasAy, gun, aciklama.trimmed()};
    if (satir.isValid()) {
      // The update needs a sixth value, the rowid for its WHERE clause, so it is added to a copy.
      db::Params g = p;
      g.add(satir);
      bordroDb.execute(QStringLiteral("UPDATE Sabit_Fark_Bilgileri SET Sb_Fark_Ay = ?, Sb_Kacinci = ?, Sb_Ay = ?, "
                                      "Sb_Kac_Gunluk = ?, Sb_Fark_Aciklama = ? WHERE rowid = ?"),
                       g);
    } else {
      bordroDb.execute(QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri (Sb_Fark_Ay, Sb_Kacinci, Sb_Ay, Sb_Kac_Gunluk, "
                                      "Sb_Fark_Aciklama) VALUES (?, ?, ?, ?, ?)"),
                       p);
    }
    is.commit();
  });
}

// Takes the row with the lowest sequence number, and the lowest rowid among equals. When the
// period has no row the result is a default FarkTanimi whose farkNo was never assigned from the
// argument.
FarkTanimi Fark_Esas_Ayi_Bul(const db::Database& bordroDb, int farkNo) {
  return hataAdiyla(QStringLiteral("General_Function:Fark_Esas_Ayi_Bul"), [&] {
    FarkTanimi t;
    db::Cursor c = bordroDb.query(QStringLiteral("SELECT Sb_Ay, Sb_Fark_Aciklama, Sb_Kac_Gunluk FROM Sabit_Fark_Bilgileri "
                                                 "WHERE Sb_Fark_Ay = ? ORDER BY Sb_Kacinci, rowid LIMIT 1"),
                                  {farkNo});
    if (c.next()) {
      t.farkNo = farkNo;
      t.esasAy = tamSayi(c.value(0));
      t.aciklama = NullToTrimmedString(c.value(1));
      t.gun = tamSayi(c.value(2));
    }
    return t;
  });
}

int Fark_Ayi_Bul(const db::Database& bordroDb, int ay) {
  return hataAdiyla(QStringLiteral("General_Function:Fark_Ayi_Bul"), [&] { return Hesaplama::Fark_Ayi_Bul(bordroDb, ay); });
}

}  // namespace MGenel

namespace FarkMaas {

namespace db = mvx::db;

namespace {

// Each entry holds a control name, a caption and a column. The position matters: the enum below
// indexes this array, and the screen texts use the same positions.
const std::array<KatsayiAlani, kKatsayiSayisi> kAlanlar{{
    {"w_maas_katsayisi", " Maaş Katsayısı", "SB_maas_katsayisi"},
    {"w_Isgucluk_katsayisi", " İş Güçlüğü Katsayısı", "SB_gucluk_katsayisi"},
    {"w_taban_aylik_gosterge", " Taban Aylık Gösterge", "SB_taban_aylik_gosterge"},
    {"w_taban_aylik_katsayi", " Taban Aylık Katsayı", "SB_taban_aylik_katsayi"},
    {"w_kidem_aylik_puani", " Kıdem Aylık Puan", "SB_kidem_aylik_puani"},
    {"w_en_yuksek_devlet_memuru_gostergesi", " En Yüksek Devlet Memuru Aylık Göstergesi",
     "SB_en_yuksek_devlet_memuru_gostergesi"},
    {"w_aile_yardimi", " Aile Yardımı Puanı", "SB_aile_yardimi"},
    {"w_cocuk_yardimi", " Çocuk Yardımı Puanı", "SB_cocuk_yardimi"},
    {"w_max_cocuk_yardimi_sayisi", " Max. Çocuk Sayısı", "SB_max_cocuk_yardimi_sayisi"},
    {"TxtTayinBedelleri_0", " 01 - Normal", "Sb_Tayin"},
    {"TxtTayinBedelleri_1", " 02 - Kuvvetli", "Sb_TayinKuvvetli"},
    {"TxtTayinBedelleri_2", " 03 - Hemşire", "Sb_TayinHemsire"},
    {"TxtTayinBedelleri_3", " 04 - Zayıf", "Sb_TayinZayif"},
    {"W_Kefalet", " Kefalet Oranı %", "SB_Kefalet"},
    {"W_Oyak", " OYAK Oranı %", "SB_Oyak"},
    {"w_emekli_kesenek_personel", " Personel Emekli Keseneği (%)", "SB_emekli_kesenek_personel"},
    {"w_emekli_kesenek_devlet", " Devlet Emekli Keseneği (%)", "SB_emekli_kesenek_devlet"},
    {"W_Ilksan", " İlksan Oranı %", "Sb_Ilksan"},
    {"w_damga_vergisi_orani", " Damga Vergisi Oranı (Binde)", "SB_damga_vergisi_orani"},
    {"txtSendikaYardimi", " Sendika Yardımı", "Sb_SendikaYardimi"},
}};

// Must list the entries in the order of kAlanlar: Tayin2 is 11, and entry 11 is "Sb_TayinHemsire".
// Tayin0 to Tayin3 must stay consecutive because loops compute them as Tayin0 + i. It is unscoped
// so that the names work directly as array indexes.
enum Alan {
  MaasK, GuclukK, TabanG, TabanK, KidemP, EnYuksek, Aile, Cocuk, MaxCocuk, Tayin0, Tayin1, Tayin2, Tayin3,
  Kefalet, Oyak, EmekliP, EmekliD, Ilksan, Damga, Sendika
};

Para para(const QString& t) { return MGenel::NullToCurrency(t); }
double reel(const QString& t) { return MGenel::NullToDouble(t); }
QString metin(double d) { return mvx::common::degerMetni(d); }
QString metin(const Para& p) { return mvx::common::degerMetni(p.toDouble()); }
// A single-precision rate as the amount it stands for (0.1f shows "0,1").
QString metin(float f) { return metin(Para::fromDoubleBankers(double(f))); }

// Each coefficient with its column, as it is bound.
QList<std::pair<QString, QVariant>> degerler(const FarkKatsayilari& k) {
  auto s = [](Alan a) { return QString::fromLatin1(kAlanlar[size_t(a)].sutun); };
  auto p = [](const Para& x) { return QVariant::fromValue(x); };
  QList<std::pair<QString, QVariant>> d{
      {s(MaasK), k.maasKatsayisi},     {s(GuclukK), k.isGuclukKatsayisi},   {s(TabanG), p(k.tabanAylikGosterge)},
      {s(TabanK), k.tabanAylikKatsayi}, {s(KidemP), p(k.kidemAylikPuani)},   {s(EnYuksek), p(k.enYuksekGosterge)},
      {s(Aile), p(k.aileYardimi)},     {s(Cocuk), p(k.cocukYardimi)},       {s(MaxCocuk), p(k.maxCocukSayisi)},
      {s(Tayin0), p(k.tayin[0])},      {s(Tayin1), p(k.tayin[1])},          {s(Tayin2), p(k.tayin[2])},
      {s(Tayin3), p(k.tayin[3])},      {s(Kefalet), double(k.kefalet)},     {s(Oyak), double(k.oyak)},
      {s(EmekliP), p(k.emekliKesenekPersonel)}, {s(EmekliD), p(k.emekliKesenekDevlet)},
      {s(Ilksan), double(k.ilksan)},   {s(Sendika), p(k.sendikaYardimi)}};
  // An unset stamp tax rate is left out of the list altogether, so an update keeps the stored rate
  // instead of overwriting it.
  if (k.damgaVergisiOrani) d.append({s(Damga), double(*k.damgaVergisiOrani)});
  return d;
}

// Fills the structure from the cursor's current row, looking columns up by name, since the rows
// come from SELECT * on two different tables.
FarkKatsayilari satirdanOku(db::Cursor& c) {
  auto v = [&](Alan a) -> QVariant {
    // A column the table lacks counts as an invalid value and goes through the same null
    // conversion as an empty cell.
    const int i = c.columnIndex(QString::fromLatin1(kAlanlar[size_t(a)].sutun));
    return i < 0 ? QVariant() : c.value(i);
  };
  FarkKatsayilari k;
  k.maasKatsayisi = MGenel::NullToDouble(v(MaasK));
  k.isGuclukKatsayisi = MGenel::NullToDouble(v(GuclukK));
  k.tabanAylikGosterge = MGenel::NullToCurrency(v(TabanG));
  k.tabanAylikKatsayi = MGenel::NullToDouble(v(TabanK));
  k.kidemAylikPuani = MGenel::NullToCurrency(v(KidemP));
  k.enYuksekGosterge = MGenel::NullToCurrency(v(EnYuksek));
  k.aileYardimi = MGenel::NullToCurrency(v(Aile));
  k.cocukYardimi = MGenel::NullToCurrency(v(Cocuk));
  k.maxCocukSayisi = MGenel::NullToCurrency(v(MaxCocuk));
  for (int i = 0; i < 4; ++i) k.tayin[size_t(i)] = MGenel::NullToCurrency(v(Alan(Tayin0 + i)));
  // The rate was widened when saved, so 0.1f is stored as about 0.10000000149. Passing it through
  // the currency type first drops that tail before it becomes a float again.
  k.kefalet = float(MGenel::NullToCurrency(v(Kefalet)).toDouble());
  k.oyak = float(MGenel::NullToCurrency(v(Oyak)).toDouble());
  k.emekliKesenekPersonel = MGenel::NullToCurrency(v(EmekliP));
  k.emekliKesenekDevlet = MGenel::NullToCurrency(v(EmekliD));
  k.ilksan = float(MGenel::NullToCurrency(v(Ilksan)).toDouble());
  // Assigned even when the column is missing or null, so a structure read from a row has this
  // optional set, unlike one read from screen texts.
  k.damgaVergisiOrani = float(MGenel::NullToCurrency(v(Damga)).toDouble());
  k.sendikaYardimi = MGenel::NullToCurrency(v(Sendika));
  return k;
}

}  // namespace

QString FarkAdi(int farkNo) { return QStringLiteral("Fark(%1)").arg(farkNo); }

// Slot farkNo - 1 holds the period, so period 1 is at index 0; periods without a row stay empty.
// Rows are read in rowid order and overwrite the slot, so the last of several rows for a period
// wins, whereas Fark_Esas_Ayi_Bul takes the lowest sequence number.
std::array<std::optional<FarkTanimi>, kFarkSayisi> FarkTanimlari(const db::Database& bordroDb) {
  std::array<std::optional<FarkTanimi>, kFarkSayisi> t;
  for (db::Cursor c = bordroDb.query(QStringLiteral(
           "SELECT Sb_Fark_Ay, Sb_Ay, Sb_Kac_Gunluk, Sb_Fark_Aciklama FROM Sabit_Fark_Bilgileri ORDER BY rowid"));
       c.next();) {
    const int no = mvx::common::KayitOkuyuculari().toInt(c.value(0));
    // Keeps the index inside the array: 0 or a number above kFarkSayisi would fall outside it.
    if (no < 1 || no > kFarkSayisi) continue;
    t[size_t(no - 1)] = FarkTanimi{no, mvx::common::KayitOkuyuculari().toInt(c.value(1)),
                                   mvx::common::KayitOkuyuculari().toInt(c.value(2)),
                                   MGenel::NullToTrimmedString(c.value(3))};
  }
  return t;
}

// Returns a line for each row, so repeated periods and numbers outside the range of FarkTanimlari
// appear here too.
QList<FarkTanimi> FarkSatirlari(const db::Database& bordroDb) {
  QList<FarkTanimi> l;
  for (db::Cursor c = bordroDb.query(
           QStringLiteral("SELECT Sb_Fark_Ay, Sb_Ay, Sb_Kac_Gunluk, Sb_Fark_Aciklama FROM Sabit_Fark_Bilgileri ORDER BY Sb_Fark_Ay"));
       c.next();)
    l.append(FarkTanimi{int(MGenel::NullToCurrency(c.value(0)).wholePart()), int(MGenel::NullToCurrency(c.value(1)).wholePart()),
                        int(MGenel::NullToCurrency(c.value(2)).wholePart()), MGenel::NullToTrimmedString(c.value(3))});
  return l;
}

// Writes sequence 1 of the period. A day count of 0 is stored as 14; other counts go through as
// given.
void FarkBilgisiniKaydet(const db::Database& bordroDb, int farkNo, int esasAy, const QString& aciklama, int gun) {
  MGenel::Fark_Ayi_Kaydet(bordroDb, farkNo, esasAy, 1, gun == 0 ? 14 : gun, aciklama);
}

const std::array<KatsayiAlani, kKatsayiSayisi>& KatsayiAlanlari() { return kAlanlar; }

// Turns the screen texts into coefficients, each taken from its Alan position after trimming.
FarkKatsayilari KatsayilariOku(const KatsayiMetinleri& m) {
  auto t = [&](Alan a) { return m[size_t(a)].trimmed(); };
  FarkKatsayilari k;
  k.maasKatsayisi = reel(t(MaasK));
  k.isGuclukKatsayisi = reel(t(GuclukK));
  k.tabanAylikGosterge = para(t(TabanG));
  k.tabanAylikKatsayi = reel(t(TabanK));
  k.kidemAylikPuani = para(t(KidemP));
  k.enYuksekGosterge = para(t(EnYuksek));
  k.aileYardimi = para(t(Aile));
  k.cocukYardimi = para(t(Cocuk));
  k.maxCocukSayisi = para(t(MaxCocuk));
  for (int i = 0; i < 4; ++i) k.tayin[size_t(i)] = para(t(Alan(Tayin0 + i)));
  // The leading "0" makes a blank box read as 0 and leaves a typed number unchanged: "5" becomes
  // "05", still 5.
  k.kefalet = MGenel::NullToSingle(QStringLiteral("0") + t(Kefalet));
  k.oyak = MGenel::NullToSingle(QStringLiteral("0") + t(Oyak));
  k.emekliKesenekPersonel = para(t(EmekliP));
  k.emekliKesenekDevlet = para(t(EmekliD));
  k.ilksan = float(para(t(Ilksan)).toDouble());
  // Without a number in the box the rate stays unset, and saving then leaves the stored rate
  // alone.
  if (mvx::common::degerSayi(t(Damga))) k.damgaVergisiOrani = MGenel::NullToSingle(t(Damga));
  k.sendikaYardimi = para(t(Sendika));
  return k;
}

// The reverse of KatsayilariOku. An unset stamp tax rate becomes an empty text, so that it is not
// shown as a rate of 0.
KatsayiMetinleri KatsayiMetinleriYap(const FarkKatsayilari& k) {
  KatsayiMetinleri m;
  m[MaasK] = metin(k.maasKatsayisi);
  m[GuclukK] = metin(k.isGuclukKatsayisi);
  m[TabanG] = metin(k.tabanAylikGosterge);
  m[TabanK] = metin(k.tabanAylikKatsayi);
  m[KidemP] = metin(k.kidemAylikPuani);
  m[EnYuksek] = metin(k.enYuksekGosterge);
  m[Aile] = metin(k.aileYardimi);
  m[Cocuk] = metin(k.cocukYardimi);
  m[MaxCocuk] = metin(k.maxCocukSayisi);
  for (int i = 0; i < 4; ++i) m[size_t(Tayin0 + i)] = metin(k.tayin[size_t(i)]);
  m[Kefalet] = metin(k.kefalet);
  m[Oyak] = metin(k.oyak);
  m[EmekliP] = metin(k.emekliKesenekPersonel);
  m[EmekliD] = metin(k.emekliKesenekDevlet);
  m[Ilksan] = metin(k.ilksan);
  m[Damga] = k.damgaVergisiOrani ? metin(*k.damgaVergisiOrani) : QString();
  m[Sendika] = metin(k.sendikaYardimi);
  return m;
}

// Caps the amount at 30000: "30001" gives "30000". At or below the limit the text comes back
// exactly as typed, including blanks around it, and an empty text stays empty.
QString TayinBedeliSiniri(const QString& metin) {
  const float deger = MGenel::NullToSingle(QStringLiteral("0") + metin.trimmed());
  return deger > 30000.0f ? QStringLiteral("30000") : metin;
}

// Writes the coefficients to the row whose Sb_Ay equals ay. The number is used as it is, so for a
// period's own row the caller passes the key FarkKatsayilariniBul looks for, which is farkNo + 12.
void KatsayilariKaydet(const db::Database& bordroDb, KatsayiHedefi hedef, int ay, const FarkKatsayilari& k) {
  const QString tablo = hedef == KatsayiHedefi::Fark ? QStringLiteral("Sabit_Fark_Katsayilari") : QStringLiteral("Sabit_Bilgiler");
  try {
    // Covers both the new empty row and the update that fills it, so the two are committed
    // together.
    db::UnitOfWork is(bordroDb);
    QVariant satir =
        bordroDb.lookup(QStringLiteral("SELECT rowid FROM %1 WHERE Sb_Ay = ? ORDER BY rowid LIMIT 1").arg(tablo), {ay});
    if (!satir.isValid()) {
      // Monthly constants must already exist, so a missing row is an error here, while the
      // difference table gets a new one. That is why the INSERT below can name its table directly.
      if (hedef == KatsayiHedefi::Sabit)
        throw IsHatasi(QStringLiteral("%1 ayının sabit bilgileri bulunamadı.").arg(ay),
                       QStringLiteral("KatsayilariKaydet"));
      bordroDb.execute(QStringLiteral("INSERT INTO Sabit_Fark_Katsayilari (Sb_Ay) VALUES (?)"), {ay});
      satir = bordroDb.lastInsertId();
    }
    QStringList atamalar;
    db::Params p;
    for (const auto& [sutun, deger] : degerler(k)) {
      // The two tables need not have the same columns; a coefficient without a column in the
      // target is skipped.
      if (!db::columnExists(bordroDb, tablo, sutun)) continue;
      // A column name cannot be bound as a parameter, so it becomes part of the statement text and
      // goes through checkedColumn first.
      atamalar << db::checkedColumn(bordroDb, tablo, sutun) + QStringLiteral(" = ?");
      p.add(deger);
    }
    // Added after the loop because the rowid belongs to the last placeholder, the one in the WHERE
    // clause.
    p.add(satir);
    bordroDb.execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(tablo, atamalar.join(QStringLiteral(", "))), p);
    is.commit();
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("KatsayilariKaydet"));
  }
}

// Tries three sources in order and takes the first row found: the period's own row, the shared row
// 0 of the same table, then the constants of the active month. For period 3 the first key is 3 +
// 12 = 15. A row is used whole, so its empty cells are not filled from the next source. The result
// is empty when none of the three has a row.
std::optional<FarkKatsayilari> FarkKatsayilariniBul(const db::Database& bordroDb, int farkNo, int aktifAy) {
  const std::pair<QString, int> kaynaklar[] = {{QStringLiteral("Sabit_Fark_Katsayilari"), farkNo + 12},
                                               {QStringLiteral("Sabit_Fark_Katsayilari"), 0},
                                               {QStringLiteral("Sabit_Bilgiler"), aktifAy}};
  for (const auto& [tablo, ay] : kaynaklar) {
    db::Cursor c = bordroDb.query(QStringLiteral("SELECT * FROM %1 WHERE Sb_Ay = ? ORDER BY rowid LIMIT 1").arg(tablo), {ay});
    if (c.next()) return satirdanOku(c);
  }
  return std::nullopt;
}

}  // namespace FarkMaas
