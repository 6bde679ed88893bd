/*
 * Reads, saves, renames and deletes the union rows of the shared database and keeps the union name
 * on the payroll database's personnel rows in step with them. The name is the only link between
 * the two, so a save that changes it also updates the members. Checks on the name and the account
 * run before any write, and the writes then share one unit of work. Seeding from the personnel
 * rows reports names whose members disagree on rate or amount. All reads go through one column
 * list and one row reader.
 */
#include "deductions/Sendikalar.h"

#include <QMap>

#include "common/Hata.h"
#include "common/Iban.h"
#include "common/Okuyucular.h"
#include "engine/SendikaTanimlari.h"
#include "platform/db/UnitOfWork.h"
#include "platform/text/Regional.h"
#include "platform/text/Turkish.h"
#include "common/NumaraKusagi.h"

namespace Sendika {

namespace {

// tanimOku reads these columns by position, so both must change together: a column inserted in the
// middle shifts every field after it.
const QString kSutunlar = QStringLiteral(
    "Sendika_Kodu, Sendika_Adi, Sendika_No, Adres1, Adres2, Banka_Hesap_No, Banka_Subesi, Sendika_DaireKodu, "
    "SendikaEmailAdresi, Kesinti_Tipi, Sendika_Orani, Sendika_Tutari, SendikaYardimi, BarajUstu");

// Turns the cursor's current row into a definition; the caller must have advanced the cursor with
// next(). Index 0 is the code and 13 the threshold flag, as ordered in kSutunlar.
Tanim tanimOku(const mvx::db::Cursor& c) {
  auto m = [&](int i) { return MGenel::NullToTrimmedString(c.value(i)); };
  Tanim t;
  t.kodu = int(MGenel::NullToCurrency(c.value(0)).wholePart());
  t.adi = m(1);
  t.maliyeHesapNo = m(2);
  t.adres1 = m(3);
  t.adres2 = m(4);
  t.bankaHesapNo = m(5);
  t.bankaSubesi = m(6);
  t.daireKodu = m(7);
  t.emailAdresi = m(8);
  t.kesintiTipi = m(9).toUpper();
  t.orani = MGenel::NullToCurrency(c.value(10)).toDouble();
  t.tutari = MGenel::NullToCurrency(c.value(11));
  t.yardimi = MGenel::NullToCurrency(c.value(12));
  t.barajUstu = MGenel::NullToBoolean(c.value(13));
  return t;
}

}  // namespace

QString AdKayitliMetni(const QString& ad, int kod) {
  return QStringLiteral("\"%1\" adlı sendika %2 kodu ile kayıtlı.").arg(ad).arg(kod);
}

std::optional<int> KodCoz(const QString& metin) {
  const Para p = MGenel::NullToCurrency(metin);
  // Both bounds are strict and the value must equal its own whole part: "12" gives 12, while "0",
  // "256" and "12,5" (whole part 12, not equal to 12,5) give nothing. The range test comes first,
  // so the narrowing to int below cannot overflow.
  if (!(p > Para()) || !(p < Para(256)) || !(p == Para(static_cast<long long>(p.wholePart())))) return std::nullopt;
  return int(p.wholePart());
}

QString KesintiTipi(const QString& secim) {
  // Works on a drop-down text and on an already stored letter alike: "netten" and "N" both give
  // "N". An empty or unknown text falls to "T", so the result is one of three letters.
  const QString ilk = mvx::text::upperTr(secim.trimmed().left(1));
  return ilk == QLatin1String("O") || ilk == QLatin1String("N") ? ilk : QStringLiteral("T");
}

const QStringList& KesintiTipleri() {
  static const QStringList l{QStringLiteral("Oran"), QStringLiteral("Tutar"), QStringLiteral("Netten")};
  return l;
}

QList<Tanim> Oku(const mvx::db::Database& db) {
  QList<Tanim> l;
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT %1 FROM Sendika_Bilgileri ORDER BY Sendika_Kodu").arg(kSutunlar));
       c.next();)
    l << tanimOku(c);
  return l;
}

std::optional<Tanim> KodOku(const mvx::db::Database& db, int kodu) {
  mvx::db::Cursor c =
      db.query(QStringLiteral("SELECT %1 FROM Sendika_Bilgileri WHERE Sendika_Kodu = ?").arg(kSutunlar), {kodu});
  // A code without a row gives std::nullopt, which Kaydet takes as "this is a new union".
  if (!c.next()) return std::nullopt;
  return tanimOku(c);
}

KayitSonucu Kaydet(const mvx::db::Database& sabitDb, const mvx::db::Database& bordroDb, const Tanim& t) {
  KayitSonucu sonuc;
  const QString ad = t.adi.trimmed();
  // The union's own code is left out of the search, so saving it again under the same name does
  // not collide with itself. The result is ignored for an empty name, which several unions may
  // therefore share.
  const QVariant baskasi = sabitDb.lookup(
      QStringLiteral("SELECT Sendika_Kodu FROM Sendika_Bilgileri WHERE TRIM(Sendika_Adi) = ? COLLATE TR AND Sendika_Kodu <> ?"),
      {ad, t.kodu});
  if (!ad.isEmpty() && baskasi.isValid()) throw IsHatasi(AdKayitliMetni(ad, baskasi.toInt()));
  // Read before any write: the old row supplies the stored account for the check below, decides
  // between adding and changing, and holds the name the members still carry.
  const std::optional<Tanim> eski = KodOku(sabitDb, t.kodu);
  // The union's account: its bank's own account number or a valid IBAN, kept in its one form
  // ("tr05 0001 ..." as "TR050001..."); an older stored account stays until it is changed.
  if (const QString hata = Iban::HesapGirisHatasi(QStringLiteral("Banka Hesap No"), t.bankaHesapNo,
                                                  eski ? eski->bankaHesapNo : QString());
      !hata.isEmpty())
    throw IsHatasi(hata);
  sonuc.yeni = !eski;
  // The comparison is exact, so a change of letter case alone also counts as a rename and reaches
  // the members. A previously blank name leaves eskiAdi empty, and then no personnel row is
  // touched.
  if (eski && eski->adi.trimmed() != ad) sonuc.eskiAdi = eski->adi.trimmed();
  const QString tip = KesintiTipi(t.kesintiTipi);
  // Kind "N" is a rate too, so it shares the rate column with "O"; only "T" writes the amount.
  const bool oranli = tip != QLatin1String("T");
  try {
    // The union and, when its name changed, its members' name are one save over both databases.
    mvx::db::UnitOfWork is(sonuc.eskiAdi.isEmpty() ? std::vector<mvx::db::Database>{sabitDb}
                                                   : std::vector<mvx::db::Database>{sabitDb, bordroDb});
    // A new union first gets a row with just its code; the UPDATE below then fills the columns for
    // both cases, so there is one column list to maintain.
    if (sonuc.yeni)
      sabitDb.execute(QStringLiteral("INSERT INTO Sendika_Bilgileri (Sendika_Kodu) VALUES (?)"), {t.kodu});
    // The values follow the placeholders of the UPDATE in order. The tenth is the rate or the
    // amount and must match the column put in for %1; the code comes last, for the WHERE clause.
    mvx::db::Params p{ad,
                      t.maliyeHesapNo.trimmed(),
                      t.adres1.trimmed(),
                      t.adres2.trimmed(),
                      Iban::SaklananBicim(t.bankaHesapNo),
                      t.bankaSubesi.trimmed(),
                      t.daireKodu.trimmed(),
                      t.emailAdresi.trimmed(),
                      tip,
                      oranli ? QVariant(t.orani) : QVariant::fromValue(t.tutari),
                      QVariant::fromValue(t.yardimi),
                      t.barajUstu,
                      t.kodu};
    sabitDb.execute(QStringLiteral("UPDATE Sendika_Bilgileri SET Sendika_Adi = ?, Sendika_No = ?, Adres1 = ?, Adres2 = ?, "
                                   "Banka_Hesap_No = ?, Banka_Subesi = ?, Sendika_DaireKodu = ?, SendikaEmailAdresi = ?, "
                                   "Kesinti_Tipi = ?, %1 = ?, SendikaYardimi = ?, BarajUstu = ? WHERE Sendika_Kodu = ?")
                        .arg(oranli ? QStringLiteral("Sendika_Orani") : QStringLiteral("Sendika_Tutari")),
                    p);
    if (!sonuc.eskiAdi.isEmpty()) {
      // Lives until the end of this block, so it spans the personnel update.
      const Numaralama::YazmaTuru tanim(bordroDb, Numaralama::Birim::Tanim);
      // Matches the old name trimmed and without regard to Turkish letter case, as the lookups do,
      // so differently typed spellings all take the new one.
      sonuc.yenidenAdlanan = int(bordroDb.execute(
          QStringLiteral("UPDATE Personel_Genel SET Per_Sendika_Adi = ? WHERE TRIM(Per_Sendika_Adi) = ? COLLATE TR"),
          {ad, sonuc.eskiAdi}));
    }
    // Reached only when every statement succeeded; an exception leaves the block before it.
    is.commit();
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("CmdSave:Click"));
  }
  return sonuc;
}

int UyeSayisi(const mvx::db::Database& bordroDb, const QString& adi) {
  // Without this, a blank name would match the personnel rows that have no union and count them as
  // members.
  if (adi.trimmed().isEmpty()) return 0;
  // A person can have a row for each month, so distinct person numbers are counted rather than
  // rows.
  return bordroDb
      .lookup(QStringLiteral("SELECT COUNT(DISTINCT Per_Sira_No) FROM Personel_Genel WHERE TRIM(Per_Sendika_Adi) = ? COLLATE TR"),
              {adi.trimmed()})
      .toInt();
}

QString SilmeSorusu(int kodu, int uyeSayisi) {
  QString s = QString::number(kodu) + QStringLiteral(" Nolu Sendikayı Silmek İstediğinizden Emin misiniz?");
  if (uyeSayisi > 0)
    s += QStringLiteral("\nBu kurumda %1 personel bu sendikanın üyesi görünüyor; sendika silinirse bu personelden "
                        "sendika aidatı kesilmez.")
             .arg(uyeSayisi);
  return s;
}

int Sil(const mvx::db::Database& sabitDb, int kodu) {
  try {
    mvx::db::UnitOfWork is(sabitDb);
    // Only the definition goes; the personnel rows keep the name. A code without a row deletes
    // nothing and gives 0.
    const qint64 n = sabitDb.execute(QStringLiteral("DELETE FROM Sendika_Bilgileri WHERE Sendika_Kodu = ?"), {kodu});
    is.commit();
    return int(n);
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("FrmSendikaBilgileriTanimlama"));
  }
}

QStringList Tohumla(const Donem& donem) {
  // Nothing was added, so there are no new definitions to check and the personnel rows are not
  // read.
  if (MGenel::SendikaBilgileriOlustur(donem) == 0) return {};
  // The names whose members carry more than one rate or amount: one definition was made of them.
  struct Degerler {
    // The spelling met first, used for display; the map key is its upper-case form.
    QString ad;
    QStringList oranlar, tutarlar;
  };
  QMap<QString, Degerler> adlar;
  for (mvx::db::Cursor c = donem.BordroDb.query(QStringLiteral(
           "SELECT DISTINCT TRIM(Per_Sendika_Adi), Per_Sendika_Orani, Per_SendikaAidati FROM Personel_Genel "
           "WHERE TRIM(Per_Sendika_Adi) <> '' ORDER BY 1"));
       c.next();) {
    const QString ad = MGenel::NullToTrimmedString(c.value(0));
    // Spellings that differ only in case share one entry: "Eğitim-Sen" at 7,5 and "EĞİTİM-SEN" at
    // 10 become one union with two rates.
    Degerler& d = adlar[mvx::text::upperTr(ad)];
    if (d.ad.isEmpty()) d.ad = ad;
    const Para oran = MGenel::NullToCurrency(c.value(1));
    // A member without dues (no rate, no amount) sets nothing.
    if (oran.isZero() && MGenel::NullToCurrency(c.value(2)).isZero()) continue;
    // A rate takes precedence: a member with both a rate and an amount is recorded by the rate
    // alone.
    const QString metin = oran.isZero() ? MGenel::NullToCurrency(c.value(2)).toRegionalText(2)
                                        : mvx::text::formatGeneral(oran);
    QStringList& l = oran.isZero() ? d.tutarlar : d.oranlar;
    // Values are compared as the text shown to the user, so each appears once in the message.
    if (!l.contains(metin)) l << metin;
  }
  QStringList cakisanlar;
  for (const Degerler& d : adlar) {
    // Rates and amounts count together, so one rate and one amount already conflict; a single
    // value is no conflict.
    if (d.oranlar.size() + d.tutarlar.size() < 2) continue;
    QStringList parcalar;
    if (!d.oranlar.isEmpty()) parcalar << QStringLiteral("oran ") + d.oranlar.join(QStringLiteral(" / "));
    if (!d.tutarlar.isEmpty()) parcalar << QStringLiteral("tutar ") + d.tutarlar.join(QStringLiteral(" / "));
    // Both texts go in with one arg call, so a percent sign in a union's name is not taken for a
    // placeholder.
    cakisanlar << QStringLiteral("%1 (%2)").arg(d.ad, parcalar.join(QStringLiteral("; ")));
  }
  return cakisanlar;
}

Para AyinSendikaGostergesi(const Donem& donem) {
  if (!donem.BordroDb.isOpen()) return {};
  return MGenel::NullToCurrency(
      donem.BordroDb.lookup(QStringLiteral("SELECT Sb_SendikaYardimi FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {donem.Ay}));
}

}  // namespace Sendika
