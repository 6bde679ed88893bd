/*
 * Builds one payroll PDF for an institution out of several reports and pairs it with a mail row.
 * KurumBordrolariniHazirla runs the loop: maasBordrosu and ekDersBordrosu append their pages to a
 * common document, the union dues lists and payslips are added after them, and the document is
 * then committed and written. Whether the file is worth writing is carried in one flag, which the
 * payroll, the extra lessons and the payslips can raise. Failures of one institution are noted and
 * the loop goes on, while a stop takes back the files and rows made so far.
 */
#include "exchange/EpostaBordro.h"

#include "bank/KrmBankaListeleri.h"
#include "common/ListeBilgileri.h"
#include "deductions/SendikaListeleri.h"
#include "extralessons/EkDersBordrosu.h"
#include "extralessons/EkDersTanimlari.h"
#include "payrolls/GenelMaasBordrosu.h"
#include "payrolls/KisiselBordro.h"
#include "reporting/ArDigerListelerBos.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace Eposta {

using mvx::liste::KurumDongusu;
using mvx::liste::ListeIlerleme;

// The clean-up at the start of KurumBordrolariniHazirla knows its files by this same pattern, so a
// change to the name has to be made there too.
QString bordroDosyasi(const QString& klasor, int kurumNo) {
  return QDir(klasor).filePath(QStringLiteral("Bordro%1.PDF").arg(kurumNo));
}

namespace {

// The payroll on A4, every kind ticked summed on one line.
bool maasBordrosu(const Donem& donem, const BordroPostaSecenekleri& s, const mvx::liste::OnayMetinleri& onaylar,
                  rpt::Document& toplu, ListeIlerleme& ilerleme) {
  MaasBordrosu::BordroSecenekleri b;
  b.maas = s.maas;
  b.kistel = s.kistel;
  b.terfi = s.terfi;
  b.fark = s.fark;
  b.farkNolari = s.farkNolari;
  b.farkTopla = b.terfiTopla = b.hepsiniTopla = true;
  b.a3 = false;
  mvx::grid::Sheet personel, bilgi;
  MaasBordrosu::Personel(donem, personel);
  MaasBordrosu::BilgiHazirla(donem, personel, b, bilgi, ilerleme);
  // Without rows no report is built and `toplu` is left as it was.
  if (bilgi.maxRows() == 0) return false;
  std::unique_ptr<MaasBordrosu::BordroRaporu> rapor = MaasBordrosu::BordroRaporuOlustur(donem, bilgi, b, onaylar, &ilerleme);
  // The pages are read from the report's document, so it has to run before the append.
  rapor->run();
  toplu.appendDocument(rapor->document());
  return rapor->document().count() > 0;
}

// The six-kind extra-lesson payroll of the month's persons with hours.
bool ekDersBordrosu(const Donem& donem, rpt::Document& toplu) {
  const Module_EkDers::EkDersDonemBilgisi kurulum = Module_EkDers::EkDersAyiniYukle(donem, donem.Ay);
  if (kurulum.Ay <= 0) return false;
  std::vector<Module_EkDers::BordroKisisi> kisiler =
      Module_EkDers::BordroKisileri(donem.BordroDb, donem.Ay, kurulum.Ay, Module_EkDers::BordroTurleri(true, true, true, true));
  if (kisiler.empty()) return false;
  Module_EkDers::EkDersBordroSecimi secim = Module_EkDers::BordroSecimiHazirla(donem, kurulum, kBordroListeAdi);
  secim.Kisiler = std::move(kisiler);
  std::unique_ptr<rpt::Report> rapor = Module_EkDers::BordroRaporu(Module_EkDers::BordroDuzeni::AltiEkDers, std::move(secim));
  if (!rapor) return false;
  // A report that already has pages is not run a second time.
  if (rapor->document().count() == 0) rapor->run();
  toplu.appendDocument(rapor->document());
  return rapor->document().count() > 0;
}

}  // namespace

PostaHazirligi KurumBordrolariniHazirla(const Donem& secili, const QList<KurumPostasi>& kurumlar, const BordroPostaSecenekleri& s,
                                        const QString& klasor, ListeIlerleme& ilerleme,
                                        const KurumDongusu::DonemKurucu& kurucu) {
  PostaHazirligi sonuc;
  QDir().mkpath(klasor);
  // Only the mailer's own files of an earlier run go.
  const QDir k(klasor);
  // The name filter is only a first sieve, and it ignores case. The expression then asks for
  // digits and nothing else: "Bordro12.PDF" is deleted, while "BordroEski.PDF" and "bordro12.pdf"
  // stay.
  for (const QString& ad : k.entryList({QStringLiteral("Bordro*.PDF")}, QDir::Files))
    if (QRegularExpression(QStringLiteral("^Bordro\\d+\\.PDF$")).match(ad).hasMatch()) QFile::remove(k.filePath(ad));

  QList<KurumDongusu::Kurum> dongu;
  for (const KurumPostasi& p : kurumlar) dongu.append({p.no, p.ad, p.kimlik});
  const int toplam = int(kurumlar.size());
  int biten = 0;
  const KurumDongusu::Sonuc d = KurumDongusu(kurucu).calistir(
      secili, dongu,
      [&](const Donem& donem) {
        // Relies on the period carrying a number that is in `kurumlar`, since the result is used
        // directly. If a number is listed twice, the first entry gives the name and address.
        const KurumPostasi& kurum = *std::find_if(kurumlar.cbegin(), kurumlar.cend(),
                                                  [&](const KurumPostasi& p) { return p.no == donem.KurumNo; });
        const QString adi = QStringLiteral("%1 - %2").arg(kurum.no).arg(kurum.ad);
        // The text counts the institutions finished, the bar includes the current one: the third
        // of five shows 2 finished and 3/5 = 0.6.
        ilerleme.kurum(ListeIlerleme::metin(toplam, biten, QString::number(kurum.no), kurum.ad),
                       toplam ? double(biten + 1) / toplam : 0);
        ++biten;
        const QString dosya = bordroDosyasi(klasor, kurum.no);
        // Removed before the pages are built, so that a failure further down cannot leave an older
        // PDF under this name.
        QFile::remove(dosya);
        const mvx::liste::OnayMetinleri onaylar =
            mvx::liste::ListeBilgisi::onaylariYukle(donem.SabitDb, donem.BordroDb, kBordroListeAdi, donem.Ay);
        ArDigerListelerBos toplu(QStringLiteral("KURUM BORDROLARI"));
        bool toplandi = maasBordrosu(donem, s, onaylar, toplu.document(), ilerleme);
        ilerleme.kisi(QString(), 0);
        if (s.ekDers && ekDersBordrosu(donem, toplu.document())) toplandi = true;
        // `toplandi` is left alone in this block. Promotions are neither asked about nor passed
        // on, so `terfi` by itself brings no dues list.
        if (s.maas || s.kistel || s.fark) {
          SendikaListeleri::SendikaAidatListesi sendika(donem);
          // A reference into the list: the choices set through it have to be in place before the
          // two loading calls, and those before the printing.
          Kesintiler::KaynakSecimi& kaynak = sendika.kaynak();
          kaynak.maas = s.maas;
          kaynak.kistel = s.kistel;
          kaynak.fark = s.fark;
          kaynak.farkNolari = s.farkNolari;
          sendika.SendikaDoldur();
          sendika.personelYukle();
          sendika.ListeyeYazdir(toplu.document(), ilerleme);
        }
        KisiselBordro::Secenekler ks;
        ks.maas = s.maas;
        ks.kistel = s.kistel;
        ks.terfi = s.terfi;
        ks.fark = s.fark;
        ks.farkNolari = s.farkNolari;
        ks.ekders = s.ekDers;
        // The report may be null, so the pointer is tested before its pages are counted.
        if (std::unique_ptr<rpt::Report> r = KisiselBordro::TumKisilerBordrosu(donem, ks, ilerleme);
            r && r->document().count() > 0) {
          toplu.document().appendDocument(r->document());
          toplandi = true;
        }
        ilerleme.kisi(QString(), 0);
        if (!toplandi) {
          sonuc.gonderilmeyenler << adi + QStringLiteral(": bordro sayfası oluşmadı.");
          return;
        }
        // Done once, after the last part has been appended and before the PDF is written.
        toplu.document().commit();
        QString hata;
        if (!pdfYaz(toplu, dosya, &hata)) {
          sonuc.gonderilmeyenler << adi + QStringLiteral(": dosya yazılamadı (") + hata + u')';
          return;
        }
        // Listed before the address is checked, so a stop also deletes files that never got a mail
        // row.
        sonuc.dosyalar << dosya;
        if (kurum.adres.trimmed().isEmpty()) {
          sonuc.gonderilmeyenler << adi + QStringLiteral(": e-posta adresi yok.");
          return;
        }
        sonuc.alicilar.append({kurum.ad, kurum.adres, dosya, kBordroKonusu});
      },
      ilerleme);
  sonuc.atlananKurumlar = Banka::KrmAtlananlar(d, dongu);
  if (d.iptalEdildi || ilerleme.iptalIstendi()) {
    for (const QString& f : std::as_const(sonuc.dosyalar)) QFile::remove(f);
    sonuc.dosyalar.clear();
    sonuc.alicilar.clear();
    sonuc.iptalEdildi = true;
  }
  return sonuc;
}

}  // namespace Eposta
