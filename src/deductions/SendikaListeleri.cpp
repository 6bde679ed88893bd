/*
 * Prepares the union dues, union aid and İlksan lists, for one institution or across several. The
 * path is the same throughout: kisiler reads the month's persons, Tutarlar sums the wanted payment
 * columns per person, persons with a sum above zero become lines of a print grid, and a report
 * object turns that grid into pages. The single-institution classes first fill a personnel grid
 * and print from its ticked rows, while the Krm classes read the persons afresh for each
 * institution that KurumDongusu visits and append to grids shared by the whole run. Those grids
 * must be emptied before a run and complete before their report is built. Cancellation is polled
 * between persons or unions.
 */
#include "platform/report/Painter.h"
#include "deductions/SendikaListeleri.h"

#include "common/GridProcedures.h"
#include "common/ListeYazdirma.h"
#include "common/Okuyucular.h"
#include "deductions/ArSendikaListeleri.h"
#include "payrolls/BordroOrtak.h"
#include "platform/text/Regional.h"
#include "platform/text/Turkish.h"
#include "reporting/ArDigerListelerBos.h"

using mvx::grid::Sheet;
using mvx::liste::KurumDongusu;
using mvx::liste::ListeIlerleme;
using mvx::liste::YazdirmaTablosu;

namespace SendikaListeleri {

namespace {

// Turns the text of a number cell back into the qint32 key used by the Tutarlar hash; a fractional
// part is dropped.
qint32 no(const QString& metin) { return qint32(MGenel::NullToCurrency(metin).wholePart()); }
QString tutarMetni(const Para& p) { return mvx::text::formatGeneral(p); }

// IlerlemeGoster decides whether this step is worth reporting. The cast to double comes before the
// division, so step 3 of 12 gives 0.25 and not an integer 0; a total of zero is reported as
// finished (1.0) instead of dividing by it. The parameter no hides the function no inside this
// body.
void ilerle(ListeIlerleme& i, int toplam, int sira, const QString& no, const QString& ad) {
  if (!Kesintiler::IlerlemeGoster(sira, toplam)) return;
  i.kisi(ListeIlerleme::metin(toplam, sira, no, ad), toplam > 0 ? double(sira) / toplam : 1.0);
}

// One person row of Personel_Genel as the lists read it.
struct Kisi {
  qint32 no = 0;
  QString ad, soyad, gorev, tc, vergi, gorevYeri, saymanlik, sendikaNo, sendikaAdi, ilksanNo;
  // Trimming removes the joining space when one part is empty, so an empty ad with soyad "X" gives
  // "X" and not " X".
  QString adSoyad() const { return (ad + u' ' + soyad).trimmed(); }
  QString soyadAd() const { return (soyad + u' ' + ad).trimmed(); }
};

// The result is in Per_Sira_No order, and the lists that do no sorting of their own depend on that
// for their number order.
QList<Kisi> kisiler(const mvx::db::Database& db, int ay) {
  QList<Kisi> l;
  for (mvx::db::Cursor c = db.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_TcKimlikNo, Per_Vergi_No, "
                          "Per_Gorev_Yeri_Okul, Per_Saymanlik_Personel_Karti, Per_Sendika_No, Per_Sendika_Adi, "
                          "Per_Ilksan_Sicil_No FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
           {ay});
       c.next();) {
    auto m = [&](int i) { return MGenel::NullToTrimmedString(c.value(i)); };
    // Filled by position: query column 0 goes to no and columns 1 to 10 to the strings in the
    // order Kisi declares them. The strings share one type, so a change of order in only the
    // SELECT or only the struct would still compile and put values in the wrong fields.
    l << Kisi{qint32(MGenel::NullToCurrency(c.value(0)).wholePart()), m(1), m(2), m(3), m(4), m(5), m(6), m(7), m(8), m(9),
              m(10)};
  }
  return l;
}

// The union names compare as the engine compares them: trimmed, Turkish letter case ignored.
bool ayniAd(const QString& a, const QString& b) { return mvx::text::equalsTr(a.trimmed(), b.trimmed()); }

// One institution's lines (`ara`, in their final order) appended to the print grid of the run:
// the columns 1.. of `ara` up to `sutunlar`, the institution's total in `toplamSutunu` of its last
// line only.
void aktar(const Sheet& ara, YazdirmaTablosu& bilgi, int sutunlar, int toplamSutunu, const Para& toplam) {
  Sheet::UpdateBatch toplu(bilgi.tablo());
  for (int r = 1; r <= ara.maxRows(); ++r) {
    const int satir = bilgi.satirEkle();
    // For the dues and İlksan lists this copies columns 1 to 6 and leaves 7 to the total; column 8
    // of the scratch grid, the sort key, stays behind. For the aid list it copies 1 to 11 and 13,
    // with the total in 12.
    for (int c = 1; c <= sutunlar; ++c)
      if (c != toplamSutunu && c != bilgi.grupSutunu()) bilgi.yaz(satir, c, ara.text(r, c).trimmed());
    // The total depends on which line is last, so `ara` must already be sorted. With no lines the
    // loop does not run and the institution leaves nothing in the print grid, not even a zero
    // total.
    bilgi.yaz(satir, toplamSutunu, r == ara.maxRows() ? tutarMetni(toplam) : QString());
  }
}

// Runs one list into its own document, then appends `nusha` copies of it to the collecting
// document. Callers pass a local report, so both steps have to be finished before they return.
std::unique_ptr<rpt::Report> topla(rpt::Report& rapor, rpt::Document& hedef, int nusha) {
  rapor.run();
  mvx::liste::nushalariEkle(rapor.document(), hedef, nusha);
  return nullptr;
}

}  // namespace

QHash<qint32, Para> Tutarlar(const mvx::db::Database& db, int ay, const Kesintiler::KaynakSecimi& kaynak,
                             const QStringList& sutunlar) {
  const Kesintiler::SonucToplayici t(db, ay, kaynak, sutunlar, {}, Kesintiler::SatirKosulu::Hepsi);
  QHash<qint32, Para> h;
  for (qint32 kisi : t.kisiler()) {
    Para toplam;
    // With two columns holding 100 and -40 the person gets 60 and is listed; with 40 and -40 the
    // sum is 0 and the person drops out at the caller's test. Persons without an entry come back
    // from QHash::value as a default Para and fail the same test, so callers need no separate
    // lookup check.
    for (const Para& p : t.kisi(kisi)) toplam += p;
    h.insert(kisi, toplam);
  }
  return h;
}

// ---- SendikaAidatListesi ----------------------------------------------------------------------

SendikaAidatListesi::SendikaAidatListesi(const Donem& donem)
    : ListeMotoru(kListeAdi, pSec), donem_(&donem), sendikaSecimi_(sendikalar_, 3) {
  // The initialiser list ties the tick selection to this grid with column 3 as the tick, so
  // sendikalar_ must stay declared before sendikaSecimi_. Only the address of the period is kept,
  // which means the Donem has to outlive the list.
  sendikalar_.setMaxCols(3);
  sendikalar_.setTexts(0, 1, {QStringLiteral("Kodu"), QStringLiteral("Sendika Adı"), QStringLiteral("Seç")});
  sendikalar_.setFormat(mvx::grid::CellRange::column(1), mvx::grid::CellFormat::staticText().aligned(Qt::AlignRight));
  sendikalar_.setFormat(mvx::grid::CellRange::column(2), mvx::grid::CellFormat::staticText());
}

SendikaAidatListesi::~SendikaAidatListesi() = default;

// Reloading empties the grid first, so ticks changed by the user are lost and each union comes
// back ticked. The unions are read from SabitDb, unlike the persons, who come from BordroDb.
void SendikaAidatListesi::SendikaDoldur() {
  Sheet::UpdateBatch toplu(sendikalar_);
  sendikalar_.setMaxRows(0);
  for (mvx::db::Cursor c = donem_->SabitDb.query(
           QStringLiteral("SELECT Sendika_Kodu, Sendika_Adi FROM Sendika_Bilgileri ORDER BY Sendika_Kodu"));
       c.next();) {
    const int r = sendikaSecimi_.satirEkle(true);
    sendikalar_.setText(r, 1, MGenel::NullToTrimmedString(c.value(0)));
    sendikalar_.setText(r, 2, MGenel::NullToTrimmedString(c.value(1)));
  }
}

void SendikaAidatListesi::personelleriOku() {
  Sheet& s = personel();
  Sheet::UpdateBatch toplu(s);
  Bordrolar::SecimTablosuHazirla(
      s,
      {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Görevi"), QStringLiteral("Seç"),
       QStringLiteral("vergi no"), QStringLiteral("soyadı adı"), QStringLiteral("Görev Yeri"), QString(),
       QStringLiteral("saymanlik kişi no"), QStringLiteral("sendika no"), QStringLiteral("Sendika Adı")},
      pSec, {pNo});
  s.setColHidden(pBos, true);  // the empty column
  for (const Kisi& k : kisiler(donem_->BordroDb, donem_->Ay)) {
    const int r = secim().satirEkle(true);
    // The row is written in two stretches, 1 to 3 and from 5 on, so that the tick satirEkle placed
    // in column 4 is not overwritten. The empty string in the second stretch keeps the hidden
    // column pBos in step with the enum.
    s.setTexts(r, 1, {QString::number(k.no), k.ad + u' ' + k.soyad, k.gorev});
    s.setTexts(r, pTcKimlikNo, {k.tc, k.soyad + u' ' + k.ad, k.gorevYeri, QString(), k.saymanlik, k.sendikaNo, k.sendikaAdi});
  }
}

// Rebuilds bilgi() for one union from the ticked persons. The grid is reused from union to union,
// so the report for one must have run before this is called for the next.
void SendikaAidatListesi::SendikaBilgiHazirla(const QString& sendikaAdi, const QHash<qint32, Para>& aidatlar) {
  bilgi().setMaxCols(bGrup);
  YazdirmaTablosu yazdirma(bilgi(), bGrup, kGrupSatiri);
  yazdirma.temizle();
  for (int satir : secim().isaretliSatirlar()) {
    // Membership is decided by the union's name, not its number, so a person whose stored name
    // differs from the union's by more than outer spaces or letter case is left out.
    if (!ayniAd(personel().text(satir, pSendikaAdi), sendikaAdi)) continue;
    const Para aidat = aidatlar.value(no(personel().text(satir, pNo)));
    if (!(aidat > Para())) continue;
    yazdirma.satirEkle();
    yazdirma.yaz(bNo, personel().text(satir, pNo));
    yazdirma.yaz(bAdSoyad, personel().text(satir, pAdSoyad).trimmed());
    yazdirma.yaz(bTcKimlikNo, personel().text(satir, pTcKimlikNo).trimmed());
    yazdirma.yaz(bSaymanlikNo, personel().text(satir, pSaymanlikNo).trimmed());
    yazdirma.yaz(bSendikaNo, personel().text(satir, pSendikaNo).trimmed());
    yazdirma.tutarEkle(bTutar, aidat);
  }
}

int SendikaAidatListesi::ListeyeYazdir(rpt::Document& toplu, ListeIlerleme& ilerleme) {
  // Read once before the loop, because the dues do not depend on the union; SendikaBilgiHazirla
  // only picks from them.
  const QHash<qint32, Para> aidatlar =
      Tutarlar(donem_->BordroDb, donem_->Ay, kaynak_, {QStringLiteral("Per_SendikaAidati")});
  const QList<int> sendikalar = sendikaSecimi_.isaretliSatirlar();
  int basilan = 0, sira = 0;
  for (int satir : sendikalar) {
    // A cancel stops further unions but keeps those already collected, and they still count in the
    // return value.
    if (ilerleme.iptalIstendi()) break;
    const QString ad = sendikalar_.text(satir, 2).trimmed();
    // Progress counts unions here, not persons, so the text shows the union's code and name.
    ilerle(ilerleme, int(sendikalar.size()), ++sira, sendikalar_.text(satir, 1), ad);
    SendikaBilgiHazirla(ad, aidatlar);
    // A union without a listed member adds no pages and is not counted, which is how raporOlustur
    // learns that there is nothing to show.
    if (bilgi().maxRows() == 0) continue;
    ArSendikaAidatList rapor(*donem_, bilgi(), onaylar(), ad);
    topla(rapor, toplu, 1);
    ++basilan;
  }
  return basilan;
}

std::unique_ptr<rpt::Report> SendikaAidatListesi::raporOlustur(ListeIlerleme& ilerleme) {
  auto toplu = std::make_unique<ArDigerListelerBos>(QStringLiteral("SENDİKA AİDAT LİSTESİ"));
  if (ListeyeYazdir(toplu->document(), ilerleme) == 0) return nullptr;
  // Committed only after the last union's pages have been appended; an empty collection is dropped
  // before this point.
  toplu->document().commit();
  return toplu;
}

// ---- SendikaYardimListesi ---------------------------------------------------------------------

SendikaYardimListesi::SendikaYardimListesi(const Donem& donem) : ListeMotoru(kListeAdi, pSec), donem_(&donem) {}
SendikaYardimListesi::~SendikaYardimListesi() = default;

void SendikaYardimListesi::personelleriOku() {
  Sheet& s = personel();
  Sheet::UpdateBatch toplu(s);
  // The columns here are also the first ten columns of the print grid, because BilgiHazirla copies
  // them index for index. Moving one changes the printed list as well.
  Bordrolar::SecimTablosuHazirla(s,
                                 {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Görevi"),
                                  QStringLiteral("Seç"), QStringLiteral("vergi no"), QStringLiteral("soyadı adı"),
                                  QStringLiteral("TC Kimlik"), QStringLiteral("sendika adi"),
                                  QStringLiteral("saymanlik kişi no"), QStringLiteral("Sendika No")},
                                 pSec, {pNo});
  for (const Kisi& k : kisiler(donem_->BordroDb, donem_->Ay)) {
    const int r = secim().satirEkle(true);
    s.setTexts(r, 1, {QString::number(k.no), k.ad + u' ' + k.soyad, k.gorev});
    s.setTexts(r, pVergiNo, {k.vergi, k.soyad + u' ' + k.ad, k.tc, k.sendikaAdi, k.saymanlik, k.sendikaNo});
  }
}

// Reached through satirlariHazirla. It leaves bilgi() with one line per ticked person with aid,
// and raporGerekli then looks at whether any line came out.
void SendikaYardimListesi::BilgiHazirla(ListeIlerleme& ilerleme) {
  bilgi().setMaxCols(bGrup);
  YazdirmaTablosu yazdirma(bilgi(), bGrup, kGrupSatiri);
  yazdirma.temizle();
  const QHash<qint32, Para> yardimlar =
      Tutarlar(donem_->BordroDb, donem_->Ay, kaynak_, {QStringLiteral("Per_SendikaYardimi")});
  const QList<int> satirlar = secim().isaretliSatirlar();
  int sira = 0;
  for (int satir : satirlar) {
    if (ilerleme.iptalIstendi()) return;
    ilerle(ilerleme, int(satirlar.size()), ++sira, personel().text(satir, pNo), personel().text(satir, pAdSoyad));
    const Para yardim = yardimlar.value(no(personel().text(satir, pNo)));
    if (!(yardim > Para())) continue;
    const int r = yazdirma.satirEkle();
    // Copies columns 1 to 10, the tick column included, so that the amount lands in column 11
    // (bYardim) directly after them.
    for (int c = 1; c <= pSendikaNo; ++c) yazdirma.yaz(r, c, personel().text(satir, c).trimmed());
    yazdirma.tutarEkle(bYardim, yardim);
  }
}

// Relies on BilgiHazirla having filled bilgi(). The dues list differs: it fills its grid union by
// union inside raporOlustur.
std::unique_ptr<rpt::Report> SendikaYardimListesi::raporOlustur(ListeIlerleme&) {
  return std::make_unique<ArSendikaYardimListesi>(*donem_, bilgi(), onaylar());
}

// ---- IlksanListesi ----------------------------------------------------------------------------

IlksanListesi::IlksanListesi(const Donem& donem) : ListeMotoru(kListeAdi, pSec), donem_(&donem) {}
IlksanListesi::~IlksanListesi() = default;

void IlksanListesi::personelleriOku() {
  Sheet& s = personel();
  Sheet::UpdateBatch toplu(s);
  Bordrolar::SecimTablosuHazirla(s,
                                 {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Görevi"),
                                  QStringLiteral("Seç"), QStringLiteral("vergi no"), QStringLiteral("soyadı adı"),
                                  QStringLiteral("Görev Yeri"), QString(), QStringLiteral("saymanlik kişi no"),
                                  QStringLiteral("İLKSANno")},
                                 pSec, {pNo});
  s.setColHidden(pBos, true);  // the empty column
  for (const Kisi& k : kisiler(donem_->BordroDb, donem_->Ay)) {
    const int r = secim().satirEkle(true);
    s.setTexts(r, 1, {QString::number(k.no), k.ad + u' ' + k.soyad, k.gorev});
    s.setTexts(r, pTcKimlikNo, {k.tc, k.soyad + u' ' + k.ad, k.gorevYeri, QString(), k.saymanlik, k.ilksanNo});
  }
}

void IlksanListesi::BilgiHazirla(ListeIlerleme& ilerleme) {
  bilgi().setMaxCols(bGrup);
  YazdirmaTablosu yazdirma(bilgi(), bGrup, kGrupSatiri);
  yazdirma.temizle();
  // Both columns go into one amount, so a contribution of 120 and a loan instalment of 80 print as
  // a single line of 200, and a person with only one of the two is still listed.
  const QHash<qint32, Para> tutarlar = Tutarlar(donem_->BordroDb, donem_->Ay, kaynak_,
                                                {QStringLiteral("Per_Ilksan"), QStringLiteral("Per_IlksanIkraz")});
  const QList<int> satirlar = secim().isaretliSatirlar();
  int sira = 0;
  for (int satir : satirlar) {
    if (ilerleme.iptalIstendi()) return;
    ilerle(ilerleme, int(satirlar.size()), ++sira, personel().text(satir, pNo), personel().text(satir, pAdSoyad));
    const Para tutar = tutarlar.value(no(personel().text(satir, pNo)));
    if (!(tutar > Para())) continue;
    yazdirma.satirEkle();
    yazdirma.yaz(bNo, personel().text(satir, pNo));
    yazdirma.yaz(bAdSoyad, personel().text(satir, pAdSoyad).trimmed());
    yazdirma.yaz(bTcKimlikNo, personel().text(satir, pTcKimlikNo).trimmed());
    yazdirma.yaz(bSaymanlikNo, personel().text(satir, pSaymanlikNo).trimmed());
    yazdirma.yaz(bIlksanNo, personel().text(satir, pIlksanNo).trimmed());
    yazdirma.tutarEkle(bTutar, tutar);
    yazdirma.yaz(bGorev, personel().text(satir, pGorev).trimmed());
  }
}

std::unique_ptr<rpt::Report> IlksanListesi::raporOlustur(ListeIlerleme&) {
  return std::make_unique<ArIlksanKesintiList>(*donem_, bilgi(), onaylar());
}

// ---- SendikaSecimi ----------------------------------------------------------------------------

SendikaSecimi::SendikaSecimi() : secim_(sendikalar_, kSec) {
  // kBankaHesapNo is the last column of the enum and so also the width of the grid; a column added
  // after it needs this line changed too.
  sendikalar_.setMaxCols(kBankaHesapNo);
  sendikalar_.setTexts(0, 1, {QStringLiteral("Kodu"), QStringLiteral("Sendika Adı"), QStringLiteral("Seç"),
                              QStringLiteral("adres1"), QStringLiteral("adres2"), QStringLiteral("SendikaNo"),
                              QStringLiteral("Banka şb."), QStringLiteral("Banka Hesapno")});
  sendikalar_.setFormat(mvx::grid::CellRange::column(kKodu), mvx::grid::CellFormat::staticText().aligned(Qt::AlignRight));
  // kSec is left out of the static text formats because that column belongs to the tick selection
  // secim_.
  for (int c : {int(kAdi), int(kAdres1), int(kAdres2), int(kSendikaNo), int(kBankaSubesi), int(kBankaHesapNo)})
    sendikalar_.setFormat(mvx::grid::CellRange::column(c), mvx::grid::CellFormat::staticText());
}

void SendikaSecimi::SendikaYukle(const mvx::db::Database& sabitDb) {
  Sheet::UpdateBatch toplu(sendikalar_);
  sendikalar_.setMaxRows(0);
  for (mvx::db::Cursor c = sabitDb.query(QStringLiteral(
           "SELECT Sendika_Kodu, Sendika_Adi, Adres1, Adres2, Sendika_No, Banka_Subesi, Banka_Hesap_No FROM "
           "Sendika_Bilgileri ORDER BY Sendika_Kodu"));
       c.next();) {
    auto m = [&](int i) { return MGenel::NullToTrimmedString(c.value(i)); };
    const int r = secim_.satirEkle(true);
    // Two writes again, columns 1 to 2 and 4 to 8, to step over the tick in column 3. The five
    // values of the second follow the enum from kAdres1 to kBankaHesapNo.
    sendikalar_.setTexts(r, kKodu, {m(0), m(1)});
    sendikalar_.setTexts(r, kAdres1, {m(2), m(3), m(4), m(5), m(6)});
  }
  // At least five rows; the empty ones take no tick.
  while (sendikalar_.maxRows() < 5) secim_.satirEkle(false);
}

// ---- KrmSendikaListesi ------------------------------------------------------------------------

void KrmSendikaListesi::KurumSendikaListeleriHazirla(const Donem& donem, const QStringList& sendikaAdlari,
                                                    const Kesintiler::KaynakSecimi& kaynak,
                                                    const QList<YazdirmaTablosu*>& bilgiler, ListeIlerleme& ilerleme) {
  ilerleme.kisi(QString(), 0);
  const QList<Kisi> liste = kisiler(donem.BordroDb, donem.Ay);
  // Each person's unions among the chosen ones, found once.
  std::vector<QList<int>> uyelikler(size_t(liste.size()));
  // uyelikler runs parallel to `liste`. The search does not stop at the first match: with the
  // names A, B, A a member of A gets the indexes 0 and 2 and appears in both lists.
  bool uyeVar = false;
  for (qsizetype n = 0; n < liste.size(); ++n)
    for (int i = 0; i < sendikaAdlari.size(); ++i)
      if (ayniAd(liste.at(n).sendikaAdi, sendikaAdlari.at(i))) {
        uyelikler[size_t(n)] << i;
        uyeVar = true;
      }
  // An institution without a member of the chosen unions ends here, before its payments are read.
  if (!uyeVar) return;
  const QHash<qint32, Para> aidatlar = Tutarlar(donem.BordroDb, donem.Ay, kaynak, {QStringLiteral("Per_SendikaAidati")});
  // Lines and totals gather in scratch grids, one per union. A cancel in the person loop therefore
  // leaves the shared grids without a half-finished institution, and the sort below touches this
  // institution's lines only.
  std::vector<std::unique_ptr<Sheet>> aralar;
  std::vector<Para> toplamlar(size_t(sendikaAdlari.size()));
  for (int i = 0; i < sendikaAdlari.size(); ++i) {
    aralar.push_back(std::make_unique<Sheet>());
    aralar.back()->setMaxCols(8);
  }
  int sira = 0;
  for (const Kisi& k : liste) {
    if (ilerleme.iptalIstendi()) return;
    ilerle(ilerleme, int(liste.size()), ++sira, QString::number(k.no), k.adSoyad());
    // ilerle has already raised sira for this person, so the matching index is sira - 1. This
    // holds only while no `continue` comes before that call.
    const QList<int>& uyelik = uyelikler[size_t(sira - 1)];
    if (uyelik.isEmpty()) continue;
    const Para aidat = aidatlar.value(k.no);
    if (!(aidat > Para())) continue;
    for (int i : uyelik) {
      toplamlar[size_t(i)] += aidat;
      Sheet& ara = *aralar[size_t(i)];
      const int r = ara.appendRow();
      // Column 7 stays empty for the institution's total, and column 8 carries surname and name
      // purely as the sort key.
      ara.setTexts(r, 1, {donem.KurumAdi, k.tc, k.saymanlik, k.sendikaNo, k.adSoyad(), tutarMetni(aidat), QString(),
                          k.soyadAd()});
    }
  }
  ilerleme.kisi(QString(), 0);
  // Stops at the shorter of the two lists, so a name without a grid of its own is not printed.
  for (int i = 0; i < sendikaAdlari.size() && i < bilgiler.size(); ++i) {
    Sheet& ara = *aralar[size_t(i)];
    // Sorting has to come before aktar, which puts the total on whichever line is last at that
    // moment.
    if (ara.maxRows() > 1) ara.sortRows({{8}});
    aktar(ara, *bilgiler.at(i), bTutar, bKurumToplami, toplamlar[size_t(i)]);
  }
}

void KrmSendikaListesi::KurumSendikaListesiHazirla(const Donem& donem, const QString& sendikaAdi,
                                                   const Kesintiler::KaynakSecimi& kaynak, YazdirmaTablosu& bilgi,
                                                   ListeIlerleme& ilerleme) {
  KurumSendikaListeleriHazirla(donem, {sendikaAdi}, kaynak, {&bilgi}, ilerleme);
}

IcraListeleri::KrmSonuc KrmSendikaListesi::ListeleriOlustur(const Donem& secili, int nusha, ListeIlerleme& ilerleme,
                                                            const KurumDongusu::DonemKurucu& kurucu) {
  IcraListeleri::KrmSonuc sonuc;
  // The ticked unions: each institution is visited once and gives its members to every union's
  // grid (the last union's grid is bilgi_).
  struct Sendika {
    QString ad, adres, banka;
  };
  QList<Sendika> sendikalar;
  const Sheet& s = sendikalar_.sendikalar();
  for (int satir : sendikalar_.secim().isaretliSatirlar()) {
    const QString ad = s.text(satir, SendikaSecimi::kAdi).trimmed();
    // The filler rows SendikaYukle adds have no name, so one that gets ticked is dropped here.
    if (ad.isEmpty()) continue;
    sendikalar << Sendika{ad,
                          rpt::joinLines({s.text(satir, SendikaSecimi::kAdres1), s.text(satir, SendikaSecimi::kAdres2)}),
                          s.text(satir, SendikaSecimi::kBankaSubesi).trimmed() + QStringLiteral(" - ") +
                              s.text(satir, SendikaSecimi::kBankaHesapNo).trimmed()};
  }
  bilgi_.setMaxCols(bGrup);
  // Emptied before the early return, so that a run with no union ticked does not leave the
  // previous run's lines in bilgi().
  bilgi_.setMaxRows(0);
  if (sendikalar.isEmpty()) return sonuc;
  // The sheets are held by pointer so that their addresses stay put while the vector grows; the
  // tables below are built on them.
  std::vector<std::unique_ptr<Sheet>> digerleri;
  std::vector<YazdirmaTablosu> tablolar;
  QStringList adlar;
  for (int i = 0; i < sendikalar.size(); ++i) {
    Sheet* t = &bilgi_;
    // With three unions the first two get sheets of their own and the third writes into bilgi_.
    if (i + 1 < sendikalar.size()) {
      digerleri.push_back(std::make_unique<Sheet>());
      t = digerleri.back().get();
      t->setMaxCols(bGrup);
    }
    tablolar.emplace_back(*t, bGrup, kGrupSatiri);
    adlar << sendikalar.at(i).ad;
  }
  QList<YazdirmaTablosu*> hedefler;
  // The addresses are taken only once tablolar is complete. Taken inside the loop above, they
  // would dangle as soon as emplace_back moved the elements to a larger block.
  for (YazdirmaTablosu& t : tablolar) hedefler << &t;
  const QList<KurumDongusu::Kurum> kurumlar = kurumlar_.isaretliler();
  // The institution is the outer loop and the unions the inner one: each visit appends to all
  // grids in `hedefler`, so a union's grid is complete only when the whole run has ended.
  const KurumDongusu::Sonuc dongu = KurumDongusu(kurucu).calistir(
      secili, kurumlar, [&](const Donem& donem) { KurumSendikaListeleriHazirla(donem, adlar, kaynak_, hedefler, ilerleme); },
      ilerleme);
  // Set before the cancel check, so the caller learns of skipped institutions after a cancelled
  // run too.
  sonuc.atlananlar = IcraListeleri::Atlananlar(dongu, kurumlar);
  // Both flags are asked because the callback may have returned early on a cancel of its own. No
  // report is built then, since the grids may lack institutions.
  if (dongu.iptalEdildi || ilerleme.iptalIstendi()) {
    sonuc.iptalEdildi = true;
    return sonuc;
  }
  auto toplu = std::make_unique<ArDigerListelerBos>(QStringLiteral("SENDİKA LİSTESİ (TÜM KURUMLAR)"));
  for (int i = 0; i < sendikalar.size(); ++i) {
    const Sheet& bilgi = tablolar[size_t(i)].tablo();
    if (bilgi.maxRows() == 0) continue;
    const Sendika& sd = sendikalar.at(i);
    ArKrmSendikaListesi rapor(secili, bilgi, sd.ad, sd.adres, sd.banka);
    // The copies of one list stay together: two unions with nusha 2 come out as first, first,
    // second, second.
    topla(rapor, toplu->document(), nusha);
  }
  if (toplu->document().count() == 0) return sonuc;
  toplu->document().commit();
  sonuc.rapor = std::move(toplu);
  return sonuc;
}

// ---- KrmSendikaYardimListesi ------------------------------------------------------------------

void KrmSendikaYardimListesi::KurumListesiHazirla(const Donem& donem, const Kesintiler::KaynakSecimi& kaynak,
                                                  YazdirmaTablosu& bilgi, ListeIlerleme& ilerleme) {
  ilerleme.kisi(QString(), 0);
  const QList<Kisi> liste = kisiler(donem.BordroDb, donem.Ay);
  const QHash<qint32, Para> yardimlar = Tutarlar(donem.BordroDb, donem.Ay, kaynak, {QStringLiteral("Per_SendikaYardimi")});
  Sheet ara;
  // bKurum (13) is the widest column needed; the group column 14 exists only in the print grid.
  ara.setMaxCols(bKurum);
  Para toplam;
  int sira = 0;
  for (const Kisi& k : liste) {
    if (ilerleme.iptalIstendi()) return;
    ilerle(ilerleme, int(liste.size()), ++sira, QString::number(k.no), k.adSoyad());
    const Para yardim = yardimlar.value(k.no);
    if (!(yardim > Para())) continue;
    toplam += yardim;
    const int r = ara.appendRow();
    // Columns 1 to 10 follow the personnel grid of SendikaYardimListesi, with "1" standing in the
    // tick column. Then come the amount in 11, an empty 12 for the total and the institution's
    // name in 13. No sort follows, so the number order of kisiler is kept.
    ara.setTexts(r, 1, {QString::number(k.no), k.ad + u' ' + k.soyad, k.gorev, QStringLiteral("1"), k.vergi,
                        k.soyad + u' ' + k.ad, k.tc, k.sendikaAdi, k.saymanlik, k.sendikaNo, tutarMetni(yardim),
                        QString(), donem.KurumAdi});
  }
  ilerleme.kisi(QString(), 0);
  aktar(ara, bilgi, bKurum, bKurumToplami, toplam);
}

IcraListeleri::KrmSonuc KrmSendikaYardimListesi::Yazdir(const Donem& secili, int nusha, ListeIlerleme& ilerleme,
                                                        const KurumDongusu::DonemKurucu& kurucu) {
  IcraListeleri::KrmSonuc sonuc;
  // The approvals come from the chosen period once, not from each institution's own.
  onaylar_ = mvx::liste::ListeBilgisi::onaylariYukle(secili.SabitDb, secili.BordroDb, kListeAdi, secili.Ay);
  bilgi_.setMaxCols(bGrup);
  YazdirmaTablosu bilgi(bilgi_, bGrup, kGrupSatiri);
  bilgi.temizle();
  const QList<KurumDongusu::Kurum> kurumlar = kurumlar_.isaretliler();
  const KurumDongusu::Sonuc dongu = KurumDongusu(kurucu).calistir(
      secili, kurumlar, [&](const Donem& donem) { KurumListesiHazirla(donem, kaynak_, bilgi, ilerleme); }, ilerleme);
  sonuc.iptalEdildi = dongu.iptalEdildi || ilerleme.iptalIstendi();
  sonuc.atlananlar = IcraListeleri::Atlananlar(dongu, kurumlar);
  if (sonuc.iptalEdildi || bilgi_.maxRows() == 0) return sonuc;
  ArKrmSendikaYardimListesi rapor(secili, bilgi_, onaylar_);
  // The collecting document takes its title from the list's report, so that report has to be
  // created first.
  auto toplu = std::make_unique<ArDigerListelerBos>(rapor.title);
  topla(rapor, toplu->document(), nusha);
  toplu->document().commit();
  sonuc.rapor = std::move(toplu);
  return sonuc;
}

// ---- KrmIlksanListesi -------------------------------------------------------------------------

void KrmIlksanListesi::KurumIlksanListesiHazirla(const Donem& donem, const Kesintiler::KaynakSecimi& kaynak,
                                                 YazdirmaTablosu& bilgi, ListeIlerleme& ilerleme) {
  ilerleme.kisi(QString(), 0);
  const QList<Kisi> liste = kisiler(donem.BordroDb, donem.Ay);
  const QHash<qint32, Para> tutarlar =
      Tutarlar(donem.BordroDb, donem.Ay, kaynak, {QStringLiteral("Per_Ilksan"), QStringLiteral("Per_IlksanIkraz")});
  // Filled apart from `bilgi`, so a cancel among the persons adds none of this institution's lines
  // to the run.
  Sheet ara;
  ara.setMaxCols(8);
  Para toplam;
  int sira = 0;
  for (const Kisi& k : liste) {
    if (ilerleme.iptalIstendi()) return;
    ilerle(ilerleme, int(liste.size()), ++sira, QString::number(k.no), k.adSoyad());
    const Para tutar = tutarlar.value(k.no);
    if (!(tutar > Para())) continue;
    toplam += tutar;
    const int r = ara.appendRow();
    // The finance-office number read as a number (printed without leading zeros).
    const QString saymanlik = k.saymanlik.isEmpty() ? QString() : mvx::text::formatGeneral(MGenel::NullToCurrency(k.saymanlik));
    ara.setTexts(r, 1, {donem.KurumAdi, k.tc, saymanlik, k.ilksanNo, k.adSoyad(), tutarMetni(tutar), QString(), k.soyadAd()});
  }
  // Column 8, surname and name, is the key. It must be applied before aktar marks the last line
  // with the total.
  if (ara.maxRows() > 1) ara.sortRows({{8}});
  ilerleme.kisi(QString(), 0);
  aktar(ara, bilgi, bTutar, bKurumToplami, toplam);
}

// Follows the same steps as the aid list's Yazdir, but loads no approvals, as its report takes
// only the period and the grid.
IcraListeleri::KrmSonuc KrmIlksanListesi::Yazdir(const Donem& secili, int nusha, ListeIlerleme& ilerleme, const KurumDongusu::DonemKurucu& kurucu) {
  IcraListeleri::KrmSonuc sonuc;
  bilgi_.setMaxCols(bGrup);
  YazdirmaTablosu bilgi(bilgi_, bGrup, kGrupSatiri);
  bilgi.temizle();
  const QList<KurumDongusu::Kurum> kurumlar = kurumlar_.isaretliler();
  const KurumDongusu::Sonuc dongu = KurumDongusu(kurucu).calistir(
      secili, kurumlar, [&](const Donem& donem) { KurumIlksanListesiHazirla(donem, kaynak_, bilgi, ilerleme); }, ilerleme);
  sonuc.iptalEdildi = dongu.iptalEdildi || ilerleme.iptalIstendi();
  sonuc.atlananlar = IcraListeleri::Atlananlar(dongu, kurumlar);
  // After a cancel or an empty run the result goes back without a report, so callers have to check
  // for one before using it.
  if (sonuc.iptalEdildi || bilgi_.maxRows() == 0) return sonuc;
  ArKrmIlksanListesi rapor(secili, bilgi_);
  auto toplu = std::make_unique<ArDigerListelerBos>(rapor.title);
  topla(rapor, toplu->document(), nusha);
  toplu->document().commit();
  sonuc.rapor = std::move(toplu);
  return sonuc;
}

}  // namespace SendikaListeleri
