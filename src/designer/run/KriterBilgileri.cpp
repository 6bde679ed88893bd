/*
 * Gathers what the criteria form needs before a report run and holds the small steps around it.
 * One read fills a single KriterBilgileri from two sources: the report database passed in, and the
 * month's payroll database, which it finds and opens itself. A missing payroll file is reported as
 * text in the result and not thrown, so the caller still gets the title and the screen inputs. The
 * remaining functions store typed input values, choose a free file name for the run database and
 * turn a row range into ticks.
 */
#include "designer/run/KriterBilgileri.h"

#include "common/NumaraKusagi.h"
#include <QDir>
#include <QFileInfo>

#include "common/VeritabaniAc.h"
#include "designer/DizaynKayitlari.h"
#include "designer/OrtakRutinler.h"
#include "designer/run/RaporCalismasi.h"
#include "platform/db/Attach.h"
#include "platform/io/FileSystem.h"
#include "platform/db/UnitOfWork.h"

namespace Dizayn::Calisma {

using mvx::db::Cursor;

KriterBilgileri KriterBilgileriniOku(const mvx::db::Database& rapor, const RaporDonemi& donem, qint32 dizaynNo) {
  KriterBilgileri k;
  const QVariant ad = rapor.lookup(QStringLiteral("SELECT txtDizaynAd FROM TBLDIZAYN WHERE lngDizaynNo = ?"), {dizaynNo});
  k.baslik = QStringLiteral("Rapor Kriterleri (%1 - %2 )").arg(dizaynNo).arg(ad.isValid() && !ad.isNull() ? ad.toString() : QString());
  // Positions matter here: 0 to 2 are fixed names and 3 to 7 are the extra-lesson names that the
  // steps below overwrite by index. Without a payroll file the numbered placeholders "Ek Ders(1)"
  // to "Ek Ders(5)" remain.
  k.hesapAdlari = {QStringLiteral("Maaş"), QStringLiteral("Kıstel"), QStringLiteral("Terfi")};
  for (int i = 1; i <= 5; ++i) k.hesapAdlari << QStringLiteral("Ek Ders(%1)").arg(i);

  const auto bordro = genelmodule::BordroDbBul(donem.programYolu, donem.kurumNo, donem.yil);
  if (!bordro) {
    k.bordroHatasi = QDir::toNativeSeparators(QFileInfo(genelmodule::BordroDbYolu(donem.programYolu, donem.kurumNo, donem.yil)).path()) +
                     QStringLiteral("\\Bordro.mdb dosyası bulunamadı.");
  } else {
    mvx::db::ScopedDatabase b(QStringLiteral("KriterBordro"), *bordro, mvx::db::OpenMode::ReadOnly);
    Cursor sb = b.db().query(QStringLiteral("SELECT Sb_EkDersAdi1, Sb_EkDersAdi2, Sb_EkDersAdi3, Sb_EkDersAdi4, Sb_EkDersAdi5 "
                                            "FROM Sabit_Bilgiler WHERE Sb_Ay = ?"),
                             {donem.ay});
    const bool var = sb.next();
    for (int i = 0; i < 5; ++i) k.hesapAdlari[3 + i] = var && !sb.isNull(i) ? sb.value(i).toString() : QString();
    // A month of the extra-lesson calculation: the names of the kinds behind pay kinds 4..8.
    const auto sabit = mvx::io::findNoCase(donem.programYolu, QStringLiteral("SABIT.MDB"));
    // When the month has kinds of its own, all five names are replaced. With three kinds, value(3)
    // and value(4) are past the end and give default entries, so no name from Sabit_Bilgiler is
    // left behind.
    if (sabit && !EskiEkDersAyi(b.db(), QStringLiteral("main"), donem.ay)) {
      mvx::db::AttachedDatabase s(b.db(), QStringLiteral("sabit"), *sabit, mvx::db::AttachMode::ReadOnly);
      const QList<EkDersHesapTuru> turler = EkDersTurleriniOku(b.db(), QStringLiteral("sabit"), QStringLiteral("main"), donem.yil, donem.ay);
      if (!turler.isEmpty())
        for (int i = 0; i < 5; ++i) k.hesapAdlari[3 + i] = turler.value(i).adi;
    }
    k.farklar = FarkDonemleriOku(b.db(), donem.ay);
    // Read before the persons, so a renumbering during the read leaves this value older than the
    // list, never newer.
    k.kusak = Numaralama::Kusak(b.db());
    for (Cursor c = b.db().query(QStringLiteral("SELECT Per_Ad, Per_Soyad, Per_Sira_No, Per_TcKimlikNo FROM Personel_Genel "
                                                "WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
                                 {donem.ay});
         c.next();) {
      const QString ad = c.isNull(0) ? QString() : c.value(0).toString();
      const QString soyad = c.isNull(1) ? QString() : c.value(1).toString();
      k.kisiler << KriterKisisi{ad + u' ' + soyad, c.value(2).toInt(), c.isNull(3) ? QString() : c.value(3).toString(),
                                ad, soyad};
    }
    Cursor banka = b.db().query(QStringLiteral("SELECT BankaAdi, BankaSubesi, BankaKurumHesapNo FROM Sabit_BankaBilgileri ORDER BY rowid"));
    if (banka.next()) {
      k.bankaAdi = (banka.isNull(0) ? QString() : banka.value(0).toString()) + u' ' +
                   (banka.isNull(1) ? QString() : banka.value(1).toString());
      k.hesapNo = banka.isNull(2) ? QString() : banka.value(2).toString();
    }
  }
  // Several fields of a design can use the same input; DISTINCT lists it once.
  for (Cursor c = rapor.query(QStringLiteral("SELECT DISTINCT g.txtAd, g.bytTip, g.txtDeger, g.lngSiraNo FROM TBLSAHA AS s "
                                             "INNER JOIN TBLEKRANGIRIS AS g ON s.lngSahaNo = g.lngSiraNo "
                                             "WHERE s.lngDizaynNo = ? AND s.bytTip = 7 ORDER BY g.lngSiraNo"),
                              {dizaynNo});
       c.next();)
    k.ekranGirisleri << KriterEkranGirisi{c.value(3).toInt(), c.isNull(0) ? QString() : c.value(0).toString(),
                                          c.value(1).toInt(), c.isNull(2) ? QString() : c.value(2).toString()};
  return k;
}

void EkranGirisleriniKaydet(const mvx::db::Database& rapor, const QList<std::pair<qint32, QString>>& degerler) {
  mvx::db::UnitOfWork is(rapor);
  // The commit comes after the whole loop, so an exception from one value skips it for all of
  // them.
  for (const auto& [no, deger] : degerler)
    MetinGuncelle(rapor, QStringLiteral("TBLEKRANGIRIS"), QStringLiteral("txtDeger"), deger, QStringLiteral("lngSiraNo"), no);
  is.commit();
}

QString CalismaDbYolu(const QString& klasor, const QDateTime& an) {
  const QString kok = an.toString(QStringLiteral("yyyyMMddHHmmss"));
  QString yol = QDir(klasor).filePath(kok + QStringLiteral(".mdb"));
  // If 20240305140709.mdb exists, 20240305140709_2.mdb is tried next. The file is not created
  // here; the RaporCalismasi constructor checks again and refuses an existing path.
  for (int i = 2; QFileInfo::exists(yol); ++i) yol = QDir(klasor).filePath(QStringLiteral("%1_%2.mdb").arg(kok).arg(i));
  return yol;
}

QStringList AralikIsaretleri(int n, const QString& bas, const QString& bit) {
  // A text that is no number counts as 0: an empty start ticks from row 1, an empty end ticks
  // nothing. For n = 5, "2" and "4" give 0, 1, 1, 1, 0.
  const int b = bas.trimmed().toInt(), s = bit.trimmed().toInt();
  QStringList l;
  for (int i = 1; i <= n; ++i) l << ((b <= i && i <= s) ? QStringLiteral("1") : QStringLiteral("0"));
  return l;
}

}  // namespace Dizayn::Calisma
