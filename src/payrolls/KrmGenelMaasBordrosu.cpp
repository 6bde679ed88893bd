/*
 * Runs one payroll over many institutions and hands back a single report. The ticks in the
 * institution grid choose the institutions, so KurumYukle has to fill it before Yazdir. For each
 * of them Yazdir loads and sorts the persons and has BilgiHazirla turn them into a print grid.
 * That grid is then either laid out and its pages collected, or summed by KurumToplamiEkle into a
 * new row of icmal_. icmal_ is a member and keeps its rows until the next run clears them.
 */
#include "payrolls/KrmGenelMaasBordrosu.h"

#include "common/KurumSecimKurali.h"
#include "common/ListeBilgileri.h"
#include "common/ListeYazdirma.h"
#include "common/Okuyucular.h"
#include "payrolls/ArGenelMaasBordrosuBos.h"
#include "payrolls/ArGenelMaasBordrosuIcmal.h"
#include "payrolls/ArGenelMaasBordrosuIcmalA4.h"
#include "payrolls/GenelMaasBordrosu.h"
#include "platform/text/Regional.h"
#include "reporting/ArDigerListelerBos.h"

#include <array>

using mvx::grid::Sheet;
using namespace MaasBordrosu;

// Members are built in declaration order, so kurumlar_ must stay declared before secim_, which is
// bound to it.
KrmGenelMaasBordrosu::KrmGenelMaasBordrosu() : secim_(kurumlar_, kSec) {
  kurumlar_.setMaxCols(kSec);
  kurumlar_.setTexts(0, 1, {QStringLiteral("Kurum No"), QStringLiteral("Kurum Adı"), QStringLiteral("Seç")});
  kurumlar_.setFormat(mvx::grid::CellRange::column(kNo), mvx::grid::CellFormat::staticText().aligned(Qt::AlignRight));
  kurumlar_.setFormat(mvx::grid::CellRange::column(kAdi), mvx::grid::CellFormat::staticText());
  icmal_.setMaxCols(kBilgiSutunSayisi);
}

void KrmGenelMaasBordrosu::KurumYukle(const mvx::db::Database& sabitDb) { mvx::liste::KurumlariYukle(sabitDb, secim_); }

int KrmGenelMaasBordrosu::NushaSayisiOku(const mvx::db::Database& sabitDb) {
  const QVariant var =
      sabitDb.lookup(QStringLiteral("SELECT COUNT(*) FROM ListeBilgileri WHERE ListeAdi = ?"), {kListeAdi});
  if (var.toInt() == 0) return 3;
  return mvx::liste::ListeBilgisi::nushaSayisiOku(sabitDb, kListeAdi);
}

std::optional<int> KrmGenelMaasBordrosu::NushaSayisi(const QString& kutu) {
  bool tamam = false;
  // " 2 " gives 2; an empty box, "abc" and "2,5" fail the conversion, "0" and "-1" the range.
  const int n = kutu.trimmed().toInt(&tamam);
  if (!tamam || n < 1) return std::nullopt;
  return n;
}

namespace {
// The columns beyond 13 to 53 the summaries print: column 56 under "İlaç K. +Keflt. +Diğer", the
// extra payment and the union assistance, the health premiums, the private pension and the
// minimum-wage exemptions of the stamp duty and the income tax.
constexpr int kToplananlar[] = {bDigerKesinti, bEkOdeme,    bSendikaYardimi, bSaglikDevlet,
                                bSaglikKisi,   bBes,        bAsgariDamga,    bAsgariVergi};
}  // namespace

// Sums are indexed by column number, hence the one extra element. What row `satir` already holds
// is added before writing, so a second call on the same row accumulates instead of replacing.
void KrmGenelMaasBordrosu::KurumToplamiEkle(const Sheet& bilgi, Sheet& icmal, int satir) {
  std::array<Para, kBilgiSutunSayisi + 1> t{};
  auto oku = [&](int r, int c) { return MGenel::NullToCurrency(bilgi.text(r, c)); };
  for (int r = 1; r <= bilgi.maxRows(); ++r) {
    for (int c = 13; c <= 53; ++c) t[size_t(c)] += oku(r, c);
    if (oku(r, bEksiTerfi) == Para(1)) {
      // A promotion whose net of the month is negative is charged no stamp duty here.
      const Para damga = oku(r, bDamgaVergisi);
      // The line's duty went into the sums just above, so it is taken out again here: a line with
      // duty 5, deductions 40 and net -10 ends up adding 0, 35 and -5.
      t[bDamgaVergisi] -= damga;
      t[bKesintilerToplami] -= damga;
      t[bNet] += damga;
      t[bNet2] += damga;
    }
    for (int c : kToplananlar) t[size_t(c)] += oku(r, c);
  }
  for (int c = 13; c <= 53; ++c) t[size_t(c)] += MGenel::NullToCurrency(icmal.text(satir, c));
  for (int c : kToplananlar)
    t[size_t(c)] += MGenel::NullToCurrency(icmal.text(satir, c));
  for (int c = 13; c <= 53; ++c) icmal.setText(satir, c, mvx::text::formatGeneral(t[size_t(c)]));
  for (int c : kToplananlar)
    icmal.setText(satir, c, mvx::text::formatGeneral(t[size_t(c)]));
  // These texts read back the sums just written to the row, so they must come after the write
  // loops.
  icmal.setText(satir, bGostergeMetni, icmal.text(satir, bGosterge) + u'-' + icmal.text(satir, bEkGosterge));
  icmal.setText(satir, bEmekliGostergeMetni,
                icmal.text(satir, bEmekliGosterge) + u'-' + icmal.text(satir, bEmekliEkGosterge));
}

KrmGenelMaasBordrosu::Sonuc KrmGenelMaasBordrosu::Yazdir(const Donem& secili, int nusha, mvx::liste::ListeIlerleme& ilerleme,
                                                         const mvx::liste::KurumDongusu::DonemKurucu& kurucu) {
  Sonuc sonuc;
  icmal_.setMaxRows(0);
  const int ay = secili.Ay;
  // Stays null when only totals are wanted; the totals branch in the loop must therefore return
  // before the pages are appended.
  std::unique_ptr<rpt::Report> toplu;
  if (!sadeceToplamlar) {
    if (secenekler_.a3)
      toplu = std::make_unique<ArGenelMaasBordrosuBos>(ay);
    else
      toplu = std::make_unique<ArDigerListelerBos>(QStringLiteral("Genel Maaş Bordrosu"));
  }
  const QList<mvx::liste::KurumDongusu::Kurum> kurumlar =
      mvx::liste::KurumDongusu::isaretliKurumlar(secim_, kNo, kAdi);

  const auto dongu = mvx::liste::KurumDongusu(kurucu).calistir(
      secili, kurumlar,
      [&](const Donem& donem) {
        Sheet personel, bilgi;
        Personel(donem, personel);
        personel.sortRows({{pSoyadAd}});  // "Soyadı Adı"
        // An institution without lines adds neither a page nor a summary row. The cancel check
        // keeps a partly filled grid from being totalled or printed.
        if (BilgiHazirla(donem, personel, secenekler_, bilgi, ilerleme) == 0 || ilerleme.iptalIstendi()) return;
        if (sadeceToplamlar) {
          const int r = icmal_.appendRow();
          icmal_.setText(r, bKimlikNo, QString::number(donem.KurumNo));
          icmal_.setText(r, bAdiSoyadi, donem.KurumAdi);
          icmal_.setText(r, bYazdir, QStringLiteral("1"));
          KurumToplamiEkle(bilgi, icmal_, r);
          return;
        }
        // Each payroll is signed by its own institution's officers, ticked as this screen ticks.
        const mvx::liste::OnayMetinleri onaylar =
            mvx::liste::ListeBilgisi::onaylariYukle(donem.SabitDb, donem.BordroDb, kListeAdi, donem.Ay);
        std::unique_ptr<BordroRaporu> rapor = BordroRaporuOlustur(donem, bilgi, secenekler_, onaylar, &ilerleme);
        rapor->run();
        // A stopped layout may be incomplete, so none of its pages are collected.
        if (rapor->wasStopped()) return;
        mvx::liste::nushalariEkle(rapor->document(), toplu->document(), nusha);
      },
      ilerleme);

  sonuc.iptalEdildi = dongu.iptalEdildi || ilerleme.iptalIstendi();
  for (int no : dongu.atlanan) {
    QString ad, neden = QStringLiteral("bordro dosyası bulunamadı");
    for (const auto& k : kurumlar)
      if (k.no == no) ad = k.ad;
    // Error lines start with the number, a colon and a space. Matching all of that keeps 12 from
    // taking the line of 123; for "12: x", mid(4) leaves "x". Without a match the default reason
    // stands.
    for (const QString& h : dongu.hatalar)
      if (h.startsWith(QString::number(no) + QStringLiteral(": "))) neden = h.mid(QString::number(no).size() + 2);
    // Name and reason are filled in by one call, so a "%3" inside a name is not replaced by the
    // reason.
    sonuc.atlananlar << QStringLiteral("%1 - %2: %3").arg(no).arg(ad, neden);
  }
  // A cancelled run still reports the skipped institutions but gives no report, even if some pages
  // or rows were finished.
  if (sonuc.iptalEdildi) return sonuc;

  if (sadeceToplamlar) {
    if (icmal_.maxRows() == 0) return sonuc;
    // The header and signatures are the chosen institution's, in force again.
    if (secenekler_.a3)
      sonuc.rapor = std::make_unique<ArGenelMaasBordrosuIcmal>(
          icmal_, UstBilgileriOku(secili, {}, QStringLiteral("ArGenelMaasBordrosuIcmal:General(ReadStables)")));
    else
      sonuc.rapor = std::make_unique<ArGenelMaasBordrosuIcmalA4>(
          icmal_, UstBilgileriOku(secili, {}, QStringLiteral("ArGenelMaasBordrosuA4:General(ReadStables)")));
    return sonuc;
  }
  if (toplu->document().count() == 0) return sonuc;
  toplu->document().commit();
  sonuc.rapor = std::move(toplu);
  return sonuc;
}
