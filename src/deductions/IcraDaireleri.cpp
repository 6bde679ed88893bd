/*
 * Reads, adds, updates, deletes and renames the rows of Icra_Daireleri. Each write opens a
 * UnitOfWork over the databases it touches and ends with a commit. The checks of the entered texts
 * run before that, so a refused text has written nothing. An exception inside the write goes
 * through IsHatasinaCevir, tagged with the routine's name, and what comes back is thrown to the
 * caller. The trimmed name is the key throughout, so names are trimmed before they are compared or
 * bound.
 */
#include "deductions/IcraDaireleri.h"

#include "common/Hata.h"
#include "common/Iban.h"
#include "common/Okuyucular.h"
#include "platform/db/UnitOfWork.h"
#include "common/NumaraKusagi.h"

namespace IcraDaireleri {

namespace {

const QString kRutin = QStringLiteral("Frm_IcraDairesi_Tanimlama");

bool adKayitli(const mvx::db::Database& db, const QString& ad) {
  // The constant 1 makes the answer depend on the row alone, not on a column that may hold Null.
  return db.lookup(QStringLiteral("SELECT 1 FROM Icra_Daireleri WHERE Daire_Adi = ?"), {ad}).isValid();
}

}  // namespace

QString AdKayitliMetni(const QString& ad) { return QStringLiteral("\"%1\" adlı icra dairesi zaten kayıtlı.").arg(ad); }

QList<Daire> Oku(const mvx::db::Database& db) {
  QList<Daire> l;
  for (mvx::db::Cursor c = db.query(QStringLiteral(
           "SELECT Daire_Adi, Daire_Kodu, Iban_No, Vergi_No, Vergi_Dairesi FROM Icra_Daireleri ORDER BY Daire_Adi"));
       c.next();)
    l << Daire{MGenel::NullToTrimmedString(c.value(0)), MGenel::NullToTrimmedString(c.value(1)),
               MGenel::NullToTrimmedString(c.value(2)), MGenel::NullToTrimmedString(c.value(3)),
               MGenel::NullToTrimmedString(c.value(4))};
  return l;
}

void Kaydet(const mvx::db::Database& db, const QString& eskiAdi, const Daire& d) {
  const QString ad = d.adi.trimmed();
  if (eskiAdi.trimmed().isEmpty()) {
    if (ad.isEmpty()) throw IsHatasi(kAdBos);
    if (adKayitli(db, ad)) throw IsHatasi(AdKayitliMetni(ad));
  }
  // The office's IBAN: a valid one, kept in its one form ("tr05 0001 ..." as "TR050001..."); an
  // older stored text stays until it is changed.
  const QString eskiIban =
      eskiAdi.trimmed().isEmpty()
          ? QString()
          : MGenel::NullToTrimmedString(db.lookup(QStringLiteral("SELECT Iban_No FROM Icra_Daireleri WHERE Daire_Adi = ?"),
                                                  {eskiAdi.trimmed()}));
  if (const QString hata = Iban::GirisHatasi(QStringLiteral("İban No"), d.ibanNo, eskiIban); !hata.isEmpty())
    throw IsHatasi(hata);
  try {
    mvx::db::UnitOfWork is(db);
    // Both statements below take these five values in this order, with the name last: the INSERT
    // stores it as Daire_Adi, the UPDATE uses it as its WHERE key. A change to the column order of
    // one statement has to be made in the other and here.
    const mvx::db::Params p{d.kodu.trimmed(), Iban::SaklananBicim(d.ibanNo), d.vergiNo.trimmed(), d.vergiDairesi.trimmed(),
                            eskiAdi.trimmed().isEmpty() ? ad : eskiAdi.trimmed()};
    if (eskiAdi.trimmed().isEmpty())
      db.execute(QStringLiteral("INSERT INTO Icra_Daireleri (Daire_Kodu, Iban_No, Vergi_No, Vergi_Dairesi, Daire_Adi) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 p);
    else
      db.execute(QStringLiteral("UPDATE Icra_Daireleri SET Daire_Kodu = ?, Iban_No = ?, Vergi_No = ?, Vergi_Dairesi = ? "
                                "WHERE Daire_Adi = ?"),
                 p);
    is.commit();
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kRutin + QStringLiteral(":Kaydet"));
  }
}

int Sil(const mvx::db::Database& db, const QString& adi) {
  try {
    mvx::db::UnitOfWork is(db);
    const qint64 n = db.execute(QStringLiteral("DELETE FROM Icra_Daireleri WHERE Daire_Adi = ?"), {adi.trimmed()});
    is.commit();
    return int(n);
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kRutin + QStringLiteral(":Sil"));
  }
}

int AdDegistir(const mvx::db::Database& sabitDb, const mvx::db::Database& bordroDb, const QString& eskiAdi,
               const QString& yeniAdi) {
  const QString eski = eskiAdi.trimmed(), yeni = yeniAdi.trimmed();
  if (yeni.isEmpty()) throw IsHatasi(kAdBos);
  // An unchanged name skips the lookup, which would find the office's own row and report it as
  // taken: "A" renamed to " A " passes, since both trim to "A".
  if (yeni != eski && adKayitli(sabitDb, yeni)) throw IsHatasi(AdKayitliMetni(yeni));
  const QString guncelle = QStringLiteral("UPDATE Icra_Daireleri SET Daire_Adi = ? WHERE Daire_Adi = ?");
  try {
    // The list and the files that name the office are one save over both databases.
    mvx::db::UnitOfWork is({bordroDb, sabitDb});
    sabitDb.execute(guncelle, {yeni, eski});
    const Numaralama::YazmaTuru tanim(bordroDb, Numaralama::Birim::Tanim);
    // Zero is a normal result here: no file of the payroll database carried the old name.
    const qint64 n = bordroDb.execute(
        QStringLiteral("UPDATE Personel_Icra SET Per_Icra_Dairesi = ? WHERE Per_Icra_Dairesi = ?"), {yeni, eski});
    is.commit();
    return int(n);
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kRutin + QStringLiteral(":Command11_Click"));
  }
}

}  // namespace IcraDaireleri
