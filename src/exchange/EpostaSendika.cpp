/*
 * Reads the unions and their addresses from the shared database, then makes one PDF and one mail
 * row for each union chosen. The list object is shared by the whole run: before each union its
 * grid is re-ticked, so the list made next covers that union alone. A union that gets no file or
 * no row is recorded with its reason and the run goes on; only a cancel ends it early.
 */
#include "exchange/EpostaSendika.h"

#include "deductions/SendikaListeleri.h"
#include "platform/io/FileSystem.h"
#include "platform/report/Export.h"
#include "platform/report/Report.h"

#include <QDir>
#include <QFile>

namespace Eposta {

QString sendikaDosyasi(const QString& klasor, int kod) {
  return QDir(klasor).filePath(QStringLiteral("Sendika%1.PDF").arg(kod));
}

bool pdfYaz(const rpt::Report& rapor, const QString& yol, QString* hata) {
  // The export goes to a side file first, so a failed export leaves an earlier PDF at the target
  // untouched. A side file left by an interrupted run is removed beforehand.
  const QString gecici = yol + QStringLiteral(".yeni");
  QFile::remove(gecici);
  if (!rpt::exportPdf(rapor.document(), gecici, hata)) {
    QFile::remove(gecici);
    return false;
  }
  if (!mvx::io::forceDeleteFile(yol, hata) || !mvx::io::moveFile(gecici, yol, hata)) {
    QFile::remove(gecici);
    return false;
  }
  return true;
}

PostaHazirligi SendikaListeleriniHazirla(const Donem& secili, SendikaListeleri::KrmSendikaListesi& liste,
                                         const QList<SendikaPostasi>& sendikalar, int nusha, const QString& klasor,
                                         mvx::liste::ListeIlerleme& ilerleme,
                                         const std::function<void(const QString&, double)>& sendikaBari) {
  using SendikaListeleri::SendikaSecimi;
  PostaHazirligi sonuc;
  QDir().mkpath(klasor);
  mvx::grid::Sheet& grid = liste.sendikaSecimi().sendikalar();
  const int toplam = int(sendikalar.size());
  int yapilan = 0;
  for (const SendikaPostasi& s : sendikalar) {
    const QString adi = QStringLiteral("%1 - %2").arg(s.kod).arg(s.ad);
    if (sendikaBari)
      sendikaBari(mvx::liste::ListeIlerleme::metin(toplam, yapilan, QString::number(s.kod), s.ad),
                  toplam ? double(yapilan + 1) / toplam : 0);
    ++yapilan;
    // Only this union ticked in the union list, found by its code wherever the rows stand.
    for (int r = 1; r <= grid.maxRows(); ++r)
      grid.setText(r, SendikaSecimi::kSec,
                   grid.text(r, SendikaSecimi::kKodu).trimmed().toInt() == s.kod ? QStringLiteral("1")
                                                                                   : QStringLiteral("0"));
    IcraListeleri::KrmSonuc liste1 = liste.ListeleriOlustur(secili, nusha, ilerleme);
    // The same institution can be skipped for several unions; it is named once.
    for (const QString& a : std::as_const(liste1.atlananlar))
      if (!sonuc.atlananKurumlar.contains(a)) sonuc.atlananKurumlar << a;
    // Checked before the missing report, so that a stopped run is not recorded as a union without
    // members.
    if (liste1.iptalEdildi || ilerleme.iptalIstendi()) {
      for (const QString& d : std::as_const(sonuc.dosyalar)) QFile::remove(d);
      sonuc.dosyalar.clear();
      sonuc.alicilar.clear();
      sonuc.iptalEdildi = true;
      return sonuc;
    }
    if (!liste1.rapor) {
      sonuc.gonderilmeyenler << adi + QStringLiteral(": seçilen kurumlarda üyesi yok, liste oluşmadı.");
      continue;
    }
    const QString dosya = sendikaDosyasi(klasor, s.kod);
    QString hata;
    if (!pdfYaz(*liste1.rapor, dosya, &hata)) {
      sonuc.gonderilmeyenler << adi + QStringLiteral(": dosya yazılamadı (") + hata + u')';
      continue;
    }
    // Recorded before the address is checked, so a later cancel also deletes the file of a union
    // that got no mail row.
    sonuc.dosyalar << dosya;
    if (s.adres.trimmed().isEmpty()) {
      sonuc.gonderilmeyenler << adi + QStringLiteral(": e-posta adresi yok.");
      continue;
    }
    sonuc.alicilar.append({s.ad, s.adres.trimmed(), dosya, kSendikaKonusu});
  }
  return sonuc;
}

QList<SendikaPostasi> SendikaPostalari(const mvx::db::Database& sabitDb) {
  QList<SendikaPostasi> l;
  // The values are read by position, so the column order here must match the fields of
  // SendikaPostasi.
  for (mvx::db::Cursor c = sabitDb.query(QStringLiteral(
           "SELECT Sendika_Kodu, Sendika_Adi, SendikaEmailAdresi FROM Sendika_Bilgileri ORDER BY Sendika_Kodu"));
       c.next();)
    l.append({c.value(0).toInt(), c.value(1).toString().trimmed(), c.value(2).toString().trimmed()});
  return l;
}

}  // namespace Eposta
