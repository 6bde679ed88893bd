/*
 * Builds the garnishment and alimony lists: one for the persons ticked in a grid, and two that run
 * over several institutions. Each gathers deducted amounts per person as seven values (six
 * garnishment slots, then alimony) and the month's files, then joins the two by person number. The
 * first two lists share KisiTutarlari, which blanks the kind not asked for, and KisiSatirlari,
 * which turns amounts and files into lines; the information list does its own joining because it
 * also shows files with nothing deducted. The institution lists fill a separate sheet per
 * institution and append it to the common grid only if the run was not cancelled, then collect the
 * requested copies into one report.
 */
#include "deductions/IcraNafakaListeleri.h"

#include "common/KurumSecimKurali.h"
#include "common/GridProcedures.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "deductions/ArIcraNafakaListeleri.h"
#include "extralessons/EkDersKaydi.h"
#include "extralessons/EkDersTanimlari.h"
#include "payrolls/BordroOrtak.h"
#include "platform/db/TextPool.h"
#include "platform/text/Regional.h"
#include "reporting/ArDigerListelerBos.h"

#include <QStringBuilder>
#include <QVarLengthArray>

using mvx::grid::Sheet;
using mvx::liste::KurumDongusu;
using mvx::liste::ListeIlerleme;
using mvx::liste::YazdirmaTablosu;

namespace IcraListeleri {

namespace {

// The order is that of Icra::Tutarlar: slots 1 to 6 at index 0 to 5, alimony at index 6.
// KisiTutarlari copies by position, so another order here would print amounts against the wrong
// files.
const QStringList& tutarSutunlari() {
  static const QStringList s{QStringLiteral("Per_Icra1"), QStringLiteral("Per_Icra2"), QStringLiteral("Per_Icra3"),
                             QStringLiteral("Per_Icra4"), QStringLiteral("Per_Icra5"), QStringLiteral("Per_Icra6"),
                             QStringLiteral("Per_Nafaka")};
  return s;
}
// Runs parallel to tutarSutunlari: the same position in both lists names the same slot, with
// alimony last, so a change in one list needs the same change in the other.
const QStringList& ekdersSutunlari() {
  static const QStringList s{QStringLiteral("IcraKesintisi1"), QStringLiteral("IcraKesintisi2"),
                             QStringLiteral("IcraKesintisi3"), QStringLiteral("IcraKesintisi4"),
                             QStringLiteral("IcraKesintisi5"), QStringLiteral("IcraKesintisi6"),
                             QStringLiteral("NafakaKesintisi")};
  return s;
}

// Tests each amount instead of a sum, so that 50 and -50 in two slots still count as something
// deducted.
bool hepsiSifir(const Icra::Tutarlar& t) {
  for (const Para& p : t)
    if (!p.isZero()) return false;
  return true;
}

QString tutar(const Para& p) { return MGenel::FormatAmount(QVariant::fromValue(p)); }

// A person's number as the personnel grid shows it: plain digits (as the grid writes it) read at
// once, any other text as a whole number, else as an amount's whole part.
qint32 kisiNumarasi(const QString& no) {
  // Nine digits are the limit because 999999999 still fits a qint32, while ten digits could
  // overflow it in the loop below.
  if (!no.isEmpty() && no.size() <= 9) {
    qint32 n = 0;
    bool rakamlar = true;
    for (const QChar ch : no) {
      if (ch < u'0' || ch > u'9') {
        rakamlar = false;
        break;
      }
      n = n * 10 + (ch.unicode() - u'0');
    }
    if (rakamlar) return n;
  }
  // Longer or signed texts come here; what toInt refuses is read as an amount and loses its
  // fraction.
  bool sayi = false;
  const qint32 kisiNo = no.toInt(&sayi);
  return sayi ? kisiNo : qint32(MGenel::NullToCurrency(no).wholePart());
}

// Stored UTF-8 without the blanks at its ends, as the common readers cut a text (a blank is one
// byte in UTF-8 and never part of another letter).
std::string_view kirpilmis(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  // The view still points into the caller's bytes, so it must be used before the cursor moves to
  // another row.
  return s;
}

// "<a> <b>" of two stored UTF-8 texts, made one text at once (`tampon` is kept from row to row).
QString birlesik(std::string_view a, std::string_view b, std::string& tampon) {
  // The buffer is overwritten on each call, so neither text may be a view into it; the result is a
  // QString made from its contents.
  tampon.assign(a);
  tampon += ' ';
  tampon.append(b);
  return mvx::db::utf8Text(tampon);
}

}  // namespace

// Builds "start-end" from the extra lesson period; a missing record or an invalid start gives an
// empty text. Month code 99 ends the text at 31.12. and 98 at 30.06., both in the year of the
// start: 15.09.2023 with 99 gives "15.09.2023-31.12.2023". When both codes are present, 99 wins
// because it is tested first.
QString DonemMetni(const Module_EkDers::EkDersDonemBilgisi* kayit, int aktifAy, const QList<int>& okunanAylar) {
  if (!kayit || !kayit->DonemBaslangici.isValid()) return {};
  const QString f = QStringLiteral("dd.MM.yyyy");
  const QDate& bas = kayit->DonemBaslangici;
  const QDate& bit = kayit->DonemBitisi;
  if (okunanAylar.contains(99)) return bas.toString(f) + QStringLiteral("-31.12.") + QString::number(bas.year());
  if (okunanAylar.contains(98)) return bas.toString(f) + QStringLiteral("-30.06.") + QString::number(bas.year());
  // The year comes from the end of the period, since the start may lie in the year before: for
  // month 1, a period of 15.12.2023 to 14.01.2024 gives "01.01.2024-14.01.2024".
  if ((aktifAy == 1 || aktifAy == 7) && kayit->HesaplamaAyriAyri == 1 && bit.isValid())
    return (aktifAy == 1 ? QStringLiteral("01.01.") : QStringLiteral("01.07.")) + QString::number(bit.year()) + u'-' +
           bit.toString(f);
  // With an invalid end the text stops after the dash, as in "15.03.2024-".
  return bas.toString(f) + u'-' + (bit.isValid() ? bit.toString(f) : QString());
}

// The title is empty when neither kind is chosen; the methods that gather the lines then return
// without adding any.
QString Baslik(bool icra, bool nafaka) {
  if (icra && nafaka) return QStringLiteral("İCRA VE NAFAKA KESİNTİ LİSTESİ");
  if (icra) return QStringLiteral("İCRA KESİNTİ LİSTESİ");
  if (nafaka) return QStringLiteral("NAFAKA KESİNTİ LİSTESİ");
  return {};
}

// Binds the two column lists to one collector, so that a person's result comes back in the order
// of Icra::Tutarlar. The information list makes its own collector because it uses another row
// condition and can be limited to one person.
Kesintiler::SonucToplayici TutarToplayici(const mvx::db::Database& db, int ay, const Kesintiler::KaynakSecimi& kaynak) {
  return Kesintiler::SonucToplayici(db, ay, kaynak, tutarSutunlari(), ekdersSutunlari(),
                                    Kesintiler::SatirKosulu::GelirVeyaKesinti);
}

Icra::Tutarlar KisiTutarlari(const Kesintiler::SonucToplayici& t, qint32 kisiNo, bool icra, bool nafaka) {
  Icra::Tutarlar tt{};
  const std::span<const Para> v = t.kisi(kisiNo);
  // Bounded by both sizes: a person for whom the collector has fewer values, or none, keeps zeros
  // in the rest.
  for (size_t i = 0; i < tt.size() && i < v.size(); ++i) tt[i] = v[i];
  // The unwanted kind is set to zero in place, not removed, so the remaining amounts keep their
  // index. KisiSatirlari later drops the files whose amount is zero.
  if (!icra)
    for (size_t i = 0; i < size_t(Icra::kSlotSayisi); ++i) tt[i] = Para();
  if (!nafaka) tt[size_t(Icra::kSlotSayisi)] = Para();
  return tt;
}

// Appends the person's lines to `satirlar` without clearing it, garnishment files first and
// alimony files after them. The files must come in file-number order, because the slot of a file
// is found by counting.
void KisiSatirlari(std::span<const Icra::Dosya> dosyalar, const Icra::Tutarlar& t, std::vector<Satir>& satirlar) {
  int slot = 0;
  QVarLengthArray<const Icra::Dosya*, 8> nafakalar;
  QVarLengthArray<Para, 8> aylik;
  for (const Icra::Dosya& d : dosyalar) {
    if (!d.secili) continue;
    if (d.icra()) {
      // Only a file that takes a slot moves the counter. With files 1 and 3 active and owed and
      // file 2 finished, file 1 gets t[0] and file 3 gets t[1].
      if (slot >= Icra::kSlotSayisi || !Icra::SlotAlir(d)) continue;
      // The slot is used up before the amount is tested: a file with nothing deducted this month
      // gives no line but still holds its slot, otherwise the next file would show the wrong
      // amount.
      const Para& tutar = t[size_t(slot++)];
      if (!tutar.isZero()) satirlar.push_back({Icra::kIcra, d.daire, d.dosyaNo, tutar, d.iban, d.vergiNo});
    } else if (d.tip == Icra::kNafaka) {
      // The pointers refer to the caller's files, and both arrays grow together, so index i means
      // the same file in `nafakalar`, `aylik` and later `paylar`.
      nafakalar.push_back(&d);
      aylik.push_back(d.taahhut);
    }
  }
  const Para& nafaka = t[size_t(Icra::kSlotSayisi)];
  // Without a ticked alimony file there is nothing to attach the alimony to, so it gives no line.
  if (nafaka.isZero() || nafakalar.isEmpty()) return;
  QVarLengthArray<Para, 8> paylar(nafakalar.size());
  // Splits the single alimony amount over the files: 1000.00 over three files with 300.00 a month
  // each gives 333.33, 333.33 and 333.34, the last one taking the rounding remainder.
  Icra::NafakaPaylari(nafaka, std::span<const Para>(aylik.data(), size_t(aylik.size())),
                      std::span<Para>(paylar.data(), size_t(paylar.size())));
  // A share of zero gives no line. The IBAN and tax number of an alimony line stay empty.
  for (qsizetype i = 0; i < nafakalar.size(); ++i)
    if (!paylar[i].isZero())
      satirlar.push_back({Icra::kNafaka, nafakalar[i]->daire, nafakalar[i]->dosyaNo, paylar[i], {}, {}});
}

// ---- IcraNafakaListesi ------------------------------------------------------------------------

IcraNafakaListesi::IcraNafakaListesi(const Donem& donem) : ListeMotoru(kListeAdi, pSec), donem_(&donem) {}

IcraNafakaListesi::~IcraNafakaListesi() = default;

// Fills the selection grid with everyone who has a row in the month, in order of person number.
// BilgiHazirla later reads the numbers and names back from this grid, so its columns are also the
// input of the list.
void IcraNafakaListesi::personelleriOku() {
  Sheet& s = personel();
  Sheet::UpdateBatch toplu(s);
  Bordrolar::SecimTablosuHazirla(s,
                                 {QStringLiteral("No"), QStringLiteral("Personel Adı Soyadı"), QStringLiteral("Görevi"),
                                  QStringLiteral("Seç"), QStringLiteral("Saymanlık No"), QStringLiteral("T.C. Kimlik No"),
                                  QStringLiteral("soyadi adi")},
                                 pSec, {pNo});
  // The rows are read first and the grid takes them at once. The name and surname are read only
  // into the two texts the grid shows ("ad soyad", "soyad ad").
  struct Kisi {
    QString no, adSoyad, gorev, saymanlikNo, tcKimlikNo, soyadAd;
  };
  std::vector<Kisi> kisiler;
  mvx::db::TextPool gorevler;
  std::string tampon;
  for (mvx::db::Cursor c = donem_->BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Saymanlik_Personel_Karti, Per_TcKimlikNo "
                          "FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
           {donem_->Ay});
       c.next();) {
    Kisi k{mvx::text::formatGeneral(MGenel::NullToCurrency(c, 0)), {}, MGenel::NullToTrimmedString(c, 3, gorevler),
           MGenel::NullToTrimmedString(c, 4), MGenel::NullToTrimmedString(c, 5), {}};
    // Both texts are needed to join the raw bytes; if either comes back without a value, the
    // common reader builds the two names instead.
    const std::optional<std::string_view> ad = c.utf8(1), soyad = c.utf8(2);
    if (ad && soyad) {
      k.adSoyad = birlesik(kirpilmis(*ad), kirpilmis(*soyad), tampon);
      k.soyadAd = birlesik(kirpilmis(*soyad), kirpilmis(*ad), tampon);
    } else {
      const QString a = MGenel::NullToTrimmedString(c, 1), sa = MGenel::NullToTrimmedString(c, 2);
      k.adSoyad = a % u' ' % sa;
      k.soyadAd = sa % u' ' % a;
    }
    kisiler.push_back(std::move(k));
  }
  // All rows are added in one call, and person i goes to row ilk + i, which keeps the order of the
  // query.
  const int ilk = secim().satirlarEkle(int(kisiler.size()), true);
  for (size_t i = 0; i < kisiler.size(); ++i) {
    Kisi& k = kisiler[i];
    const int r = ilk + int(i);
    // The texts go in as two runs of neighbouring columns, leaving out pSec between them so that
    // the tick is not overwritten. The assertion stops the build if the columns move apart from
    // this layout. The texts are moved out, so `kisiler` is used up by this loop.
    static_assert(pNo + 3 == pSec && pSec + 1 == pSaymanlikNo && pSaymanlikNo + 2 == pSoyadAd, "the columns in their order");
    QString solda[] = {std::move(k.no), std::move(k.adSoyad), std::move(k.gorev)};
    s.takeTexts(r, pNo, solda);
    QString sagda[] = {std::move(k.saymanlikNo), std::move(k.tcKimlikNo), std::move(k.soyadAd)};
    s.takeTexts(r, pSaymanlikNo, sagda);
  }
}

// Works in two passes: the first collects the lines of the ticked persons, the second sizes the
// grid once and writes them. A cancel is noticed only in the first pass, so it never leaves half
// of the lines in the grid.
void IcraNafakaListesi::BilgiHazirla(ListeIlerleme& ilerleme) {
  bilgi().setMaxCols(bVergiNo);
  YazdirmaTablosu yazdirma(bilgi(), bGrup, kGrupSatiri);
  // Comes before the early returns, so that a run with no kind chosen, or a cancelled one, does
  // not keep the lines of an earlier run.
  yazdirma.temizle();
  if (!secenekler_.icra && !secenekler_.nafaka) return;
  const mvx::db::Database& db = donem_->BordroDb;
  // Amounts and files are read once for the whole month; the loop below only looks them up by
  // person number.
  const Kesintiler::SonucToplayici toplayici = TutarToplayici(db, donem_->Ay, secenekler_.kaynak);
  const Icra::DosyaTablosu dosyalar = Icra::AyinDosyalari(db, donem_->Ay, Icra::Okuma::SeciliSatirlar);
  const QList<int> satirlar = secim().isaretliSatirlar();
  // The lines are gathered first and the grid takes them all at once (one row insertion, not one
  // per line); a person's texts are kept once for all of his lines.
  struct Kisi {
    QString saymanlikNo, tcKimlikNo, adSoyad;
  };
  std::vector<Kisi> kisiler;
  std::vector<Satir> yazilacaklar;
  std::vector<quint32> kisisi;  // the person of each line, an index into kisiler
  // A file gives at most one line, so the number of files is enough room for the lines.
  yazilacaklar.reserve(dosyalar.dosyaSayisi());
  kisisi.reserve(dosyalar.dosyaSayisi());
  int sira = 0;
  for (int satir : satirlar) {
    if (ilerleme.iptalIstendi()) return;
    const QString no = personel().text(satir, pNo);
    ++sira;
    // `sira` counts every ticked person, also those who end up without a line, so the fraction
    // reaches 1 at the last one.
    if (Kesintiler::IlerlemeGoster(sira, int(satirlar.size())))
      ilerleme.kisi(ListeIlerleme::metin(int(satirlar.size()), sira, no, personel().text(satir, pAdSoyad)),
                    double(sira) / satirlar.size());
    const qint32 kisiNo = kisiNumarasi(no);
    const Icra::Tutarlar t = KisiTutarlari(toplayici, kisiNo, secenekler_.icra, secenekler_.nafaka);
    if (hepsiSifir(t)) continue;
    const size_t once = yazilacaklar.size();
    KisiSatirlari(dosyalar.kisi(kisiNo), t, yazilacaklar);
    // A person can have amounts but no file to show them against. He is then not added to
    // `kisiler`, which holds only persons with lines.
    if (yazilacaklar.size() == once) continue;
    kisiler.push_back({personel().text(satir, pSaymanlikNo), personel().text(satir, pTcKimlikNo),
                       personel().text(satir, pAdSoyad).trimmed()});
    // Growing the array gives only the new entries this person's index and keeps it as long as
    // `yazilacaklar`. If the second person raises the lines from 3 to 5, entries 3 and 4 become 1.
    kisisi.resize(yazilacaklar.size(), quint32(kisiler.size() - 1));
  }
  Sheet& b = bilgi();
  Sheet::UpdateBatch toplu(b);
  b.setMaxRows(int(yazilacaklar.size()));
  QString grup;
  int grupNo = 0;
  for (size_t i = 0; i < yazilacaklar.size(); ++i) {
    const int r = int(i) + 1;
    Satir& s = yazilacaklar[i];  // its texts go into the grid: read once, not copied
    const Kisi& k = kisiler[kisisi[i]];
    // The group text is made anew only when the group number changes, so the rows of a group reuse
    // one text. The isNull test makes sure it is built for the first row whatever its number is.
    if (const int g = YazdirmaTablosu::grupNo(r, kGrupSatiri); g != grupNo || grup.isNull()) {
      grupNo = g;
      grup = QString::number(g);
    }
    // The array below is written from column 1 onwards, so its order must be the column order; a
    // new column needs an entry at the same place.
    static_assert(bSaymanlikNo == 1 && bVergiNo == 11, "the columns in their order");
    QString metinler[] = {k.saymanlikNo,
                          k.tcKimlikNo,
                          k.adSoyad,
                          std::move(s.tur),
                          std::move(s.daire),
                          std::move(s.dosyaNo),
                          mvx::text::formatGeneral(s.tutar),
                          grup,
                          donem_->KurumAdi,
                          std::move(s.iban),
                          std::move(s.vergiNo)};
    b.takeTexts(r, bSaymanlikNo, metinler);
  }
}

std::unique_ptr<rpt::Report> IcraNafakaListesi::raporOlustur(ListeIlerleme&) {
  const Module_EkDers::EkDersDonemBilgisi ekDers = Module_EkDers::EkDersAyiniYukle(*donem_, donem_->Ay);
  // With extra lessons left out, the list holds just the active month, and DonemMetni chooses its
  // form by that month alone.
  const QList<int> aylar = secenekler_.kaynak.ekders
                               ? Kesintiler::EkDersAylari(donem_->Ay, secenekler_.kaynak.ekdersSecimi)
                               : QList<int>{donem_->Ay};
  return std::make_unique<ArIcraNafakaListesi>(*donem_, bilgi(), onaylar(), secenekler_,
                                               DonemMetni(&ekDers, donem_->Ay, aylar));
}

// ---- KurumSecimi ------------------------------------------------------------------------------

KurumSecimi::KurumSecimi(Duzen duzen) : duzen_(duzen), secim_(kurumlar_, duzen == Duzen::AdSirali ? kSec : 4) {
  // The tick column depends on the layout: kSec when sorted by name, 4 otherwise. The selection
  // was constructed with the same choice, so the captions set here must keep the tick under that
  // column.
  kurumlar_.setMaxCols(4);
  if (duzen_ == Duzen::AdSirali)
    kurumlar_.setTexts(0, 1, {QStringLiteral("No"), QStringLiteral("Kurum Adı"), QStringLiteral("Seç"), QString()});
  else
    kurumlar_.setTexts(0, 1, {QStringLiteral("No"), QStringLiteral("Kurum Adı"), QStringLiteral("Grubu"), QStringLiteral("Seç")});
  kurumlar_.setFormat(mvx::grid::CellRange::column(kNo), mvx::grid::CellFormat::staticText().aligned(Qt::AlignRight));
  kurumlar_.setFormat(mvx::grid::CellRange::column(kAdi), mvx::grid::CellFormat::staticText());
  // This is the one remaining text column of the layout; the tick column gets no static format
  // here.
  kurumlar_.setFormat(mvx::grid::CellRange::column(duzen_ == Duzen::AdSirali ? kEmail : 3),
                      mvx::grid::CellFormat::staticText());
}

void KurumSecimi::KurumYukle(const mvx::db::Database& sabitDb, bool email) {
  const bool adSirali = duzen_ == Duzen::AdSirali;
  // The layout sorted by name ends at its tick column unless the e-mail column is wanted. The
  // other layout has its tick in column 4 and needs the full width in either case.
  kurumlar_.setMaxCols(adSirali && !email ? kSec : 4);
  mvx::liste::KurumYukleme y;
  y.noSirali = !adSirali;
  // 0 stands for no e-mail column; the layout with the group column passes it even when `email` is
  // true.
  y.epostaSutunu = adSirali && email ? kEmail : 0;
  mvx::liste::KurumlariYukle(sabitDb, secim_, y);
}

QList<KurumDongusu::Kurum> KurumSecimi::isaretliler() const {
  return KurumDongusu::isaretliKurumlar(secim_, kNo, kAdi);
}

// Looks for the list's row first, so that a list without a stored row gets the designed number of
// copies instead of whatever the reader gives for a missing one.
int NushaSayisiOku(const mvx::db::Database& sabitDb, const QString& listeAdi, int tasarlanan) {
  if (!sabitDb.lookup(QStringLiteral("SELECT 1 FROM ListeBilgileri WHERE ListeAdi = ? LIMIT 1"), {listeAdi}).isValid())
    return tasarlanan;
  return mvx::liste::ListeBilgisi::nushaSayisiOku(sabitDb, listeAdi);
}

// Empty text, letters, "0" and "-2" all give 1 copy; " 3 " gives 3.
int NushaSayisi(const QString& kutu) {
  bool tamam = false;
  const int n = kutu.trimmed().toInt(&tamam);
  return tamam && n > 0 ? n : 1;
}

// Makes one line per skipped institution, "number - name: reason". The reason is the payroll file
// not being found unless the run recorded a message for that number; with several messages the
// last one is shown.
QStringList Atlananlar(const KurumDongusu::Sonuc& sonuc, const QList<KurumDongusu::Kurum>& kurumlar) {
  QStringList l;
  for (int no : sonuc.atlanan) {
    QString ad, neden = QStringLiteral("bordro dosyası bulunamadı");
    for (const auto& k : kurumlar)
      if (k.no == no) ad = k.ad;
    // The colon belongs to the prefix, so institution 1 does not pick up a message that starts
    // with "12: ".
    const QString onek = QString::number(no) + QStringLiteral(": ");
    for (const QString& h : sonuc.hatalar)
      if (h.startsWith(onek)) neden = h.mid(onek.size());
    // Name and reason are filled in by one call, so a "%3" inside a name is not taken for a
    // placeholder.
    l << QStringLiteral("%1 - %2: %3").arg(no).arg(ad, neden);
  }
  return l;
}

namespace {

// The collecting report with `nusha` copies of the run's pages; nullptr when it has none.
std::unique_ptr<rpt::Report> topla(rpt::Report& rapor, int nusha) {
  // The report must run before its pages can be counted. The copies go into a report of their own
  // because `rapor` is a local variable of the callers and ends with them.
  rapor.run();
  if (rapor.document().count() == 0 || nusha < 1) return nullptr;
  auto toplu = std::make_unique<ArDigerListelerBos>(rapor.title);
  mvx::liste::nushalariEkle(rapor.document(), toplu->document(), nusha);
  toplu->document().commit();
  return toplu;
}

}  // namespace

// ---- KrmIcraNafakaListesi ---------------------------------------------------------------------

void KrmIcraNafakaListesi::KurumBilgiHazirla(const Donem& donem, const Secenekler& s, Sheet& ara,
                                             ListeIlerleme& ilerleme) {
  // Emptied before the early return, so that `ara` holds no lines when neither kind is chosen.
  ara.setMaxRows(0);
  ara.setMaxCols(aSoyadAd);
  ilerleme.kisi(QString(), 0);
  if (!s.icra && !s.nafaka) return;
  const mvx::db::Database& db = donem.BordroDb;
  // Over institutions the extra lessons are those of the month itself.
  Kesintiler::KaynakSecimi kaynak = s.kaynak;
  // Only the local copy is changed; the caller's options are used again for the next institution.
  kaynak.ekdersSecimi = {};
  const Kesintiler::SonucToplayici toplayici = TutarToplayici(db, donem.Ay, kaynak);
  const Icra::DosyaTablosu dosyalar = Icra::AyinDosyalari(db, donem.Ay, Icra::Okuma::SeciliSatirlar);
  struct Kisi {
    qint32 no;
    QString ad, soyad, saymanlik, tc;
  };
  std::vector<Satir> satirlar;
  QList<Kisi> kisiler;
  for (mvx::db::Cursor c = db.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Saymanlik_Personel_Karti, Per_TcKimlikNo "
                          "FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
           {donem.Ay});
       c.next();)
    kisiler << Kisi{qint32(MGenel::NullToCurrency(c.value(0)).wholePart()), MGenel::NullToTrimmedString(c.value(1)),
                    MGenel::NullToTrimmedString(c.value(2)), MGenel::NullToTrimmedString(c.value(3)),
                    MGenel::NullToTrimmedString(c.value(4))};
  Sheet::UpdateBatch toplu(ara);
  int sira = 0;
  for (const Kisi& k : kisiler) {
    if (ilerleme.iptalIstendi()) return;
    ++sira;
    ilerleme.kisi(ListeIlerleme::metin(int(kisiler.size()), sira, QString::number(k.no), k.ad + u' ' + k.soyad),
                  double(sira) / kisiler.size());
    const Icra::Tutarlar t = KisiTutarlari(toplayici, k.no, s.icra, s.nafaka);
    if (hepsiSifir(t)) continue;
    // KisiSatirlari appends, so without this the lines of earlier persons would be written again
    // under this one.
    satirlar.clear();
    KisiSatirlari(dosyalar.kisi(k.no), t, satirlar);
    for (const Satir& satir : satirlar) {
      const int r = ara.appendRow();
      ara.setTexts(r, 1, {k.saymanlik, k.tc, (k.ad + u' ' + k.soyad).trimmed(), satir.tur, satir.daire, satir.dosyaNo});
      MGenel::SetSprValue(ara, r, aTutar, QVariant::fromValue(satir.tutar));
      ara.setText(r, aKurum, donem.KurumAdi);
      // Surname first, as the key of the sort below; the name column itself shows the first name
      // first.
      ara.setText(r, aSoyadAd, (k.soyad + u' ' + k.ad).trimmed());
    }
  }
  // Sorts within this institution only, since `ara` holds a single one; the institutions keep the
  // order in which the run visits them.
  if (ara.maxRows() > 1) ara.sortRows({{aSoyadAd}});
}

// Returns the report together with the skipped institutions. The report stays null when the run
// was cancelled or no line was found, while `atlananlar` is filled in both cases, so a caller can
// still show why institutions are absent.
KrmSonuc KrmIcraNafakaListesi::Yazdir(const Donem& secili, int nusha, ListeIlerleme& ilerleme, const KurumDongusu::DonemKurucu& kurucu) {
  KrmSonuc sonuc;
  onaylar_ = mvx::liste::ListeBilgisi::onaylariYukle(secili.SabitDb, secili.BordroDb, kListeAdi, secili.Ay);
  bilgi_.setMaxCols(aKurum);
  YazdirmaTablosu bilgi(bilgi_, aGrup, kGrupSatiri);
  bilgi.temizle();
  const QList<KurumDongusu::Kurum> kurumlar = kurumlar_.isaretliler();
  const KurumDongusu::Sonuc dongu = KurumDongusu(kurucu).calistir(
      secili, kurumlar,
      [&](const Donem& donem) {
        Sheet ara;
        KurumBilgiHazirla(donem, secenekler_, ara, ilerleme);
        // A cancel inside KurumBilgiHazirla can leave `ara` partly filled; such an institution is
        // not added.
        if (!ilerleme.iptalIstendi()) bilgi.satirlariAktar(ara);
      },
      ilerleme);
  // Both flags are asked, because a cancel during the last institution may come after the loop's
  // own check.
  sonuc.iptalEdildi = dongu.iptalEdildi || ilerleme.iptalIstendi();
  sonuc.atlananlar = Atlananlar(dongu, kurumlar);
  if (sonuc.iptalEdildi || bilgi_.maxRows() == 0) return sonuc;
  ArKrmIcraNafakaListesi rapor(secili, bilgi_, onaylar_, secenekler_.icra, secenekler_.nafaka);
  sonuc.rapor = topla(rapor, nusha);
  return sonuc;
}

// ---- KrmIcraNafakaBilgiListesi ----------------------------------------------------------------

void KrmIcraNafakaBilgiListesi::BilgiHazirla(const Donem& donem, bool icra, bool nafaka, qint32 tekPersonelNo,
                                             YazdirmaTablosu& bilgi, ListeIlerleme& ilerleme) {
  ilerleme.kisi(QString(), 0);
  if (!icra && !nafaka) return;
  // Only widens the table, so a caller that passes a wider one keeps its columns.
  if (bilgi.tablo().maxCols() < bOdenen) bilgi.tablo().setMaxCols(bOdenen);
  const mvx::db::Database& db = donem.BordroDb;
  const int ay = donem.Ay;
  std::optional<qint32> tek;
  // 0 means every person of the month. Any other number limits the amounts, the files and the
  // person query alike.
  if (tekPersonelNo != 0) tek = tekPersonelNo;
  // What the month's payments deducted, by slot, and the files of the month.
  const Kesintiler::SonucToplayici toplayici(db, ay, Kesintiler::AyinOdemeleri(db, ay), tutarSutunlari(),
                                             ekdersSutunlari(), Kesintiler::SatirKosulu::Hepsi, tek);
  // Files are read whole because this list also shows unticked ones and needs the ratio, the
  // office code and the amount paid before, which the shorter reading leaves empty.
  const Icra::DosyaTablosu dosyalar = Icra::AyinDosyalari(db, ay, Icra::Okuma::Tam, tek);

  QString sql = QStringLiteral(
      "SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Saymanlik_Personel_Karti, Per_TcKimlikNo FROM Personel_Genel "
      "WHERE Per_Ay = ?");
  mvx::db::Params p{ay};
  if (tek) {
    sql += QStringLiteral(" AND Per_Sira_No = ?");
    // Added after the month, in the order of the placeholders in the SQL text.
    p.add(*tek);
  }
  sql += QStringLiteral(" ORDER BY Per_Sira_No");
  struct Kisi {
    qint32 no;
    QString ad, saymanlik, tc;
  };
  QList<Kisi> kisiler;
  for (mvx::db::Cursor c = db.query(sql, p); c.next();)
    kisiler << Kisi{qint32(MGenel::NullToCurrency(c.value(0)).wholePart()),
                    (MGenel::NullToTrimmedString(c.value(1)) + u' ' + MGenel::NullToTrimmedString(c.value(2))).trimmed(),
                    MGenel::NullToTrimmedString(c.value(3)), MGenel::NullToTrimmedString(c.value(4))};

  int sira = 0;
  for (const Kisi& k : kisiler) {
    if (ilerleme.iptalIstendi()) return;
    ++sira;
    ilerleme.kisi(ListeIlerleme::metin(int(kisiler.size()), sira, QString::number(k.no), k.ad),
                  double(sira) / kisiler.size());
    const std::span<const Icra::Dosya> kisiDosyalari = dosyalar.kisi(k.no);
    if (kisiDosyalari.empty()) continue;
    const std::span<const Para> buAy = toplayici.kisi(k.no);
    QList<Icra::Dosya> icralar, nafakalar, aktifNafakalar;
    // Unticked files stay in `icralar` and `nafakalar`, as they can be listed too; only the ticked
    // alimony files take part in sharing the month's amount. Files of another kind are left out.
    for (const Icra::Dosya& d : kisiDosyalari) {
      if (d.icra()) {
        icralar << d;
      } else if (d.tip == Icra::kNafaka) {
        nafakalar << d;
        if (d.secili) aktifNafakalar << d;
      }
    }
    // Entry i belongs to icralar[i]. Slots are given over all garnishment files before any is
    // filtered out, so an unlisted file still holds its slot.
    const QList<int> slotlar = Icra::Slotlar(icralar);
    const QList<Para> paylar = Icra::NafakaPaylari(buAy[size_t(Icra::kSlotSayisi)], aktifNafakalar);

    // Starts a new row and writes the columns common to both kinds; the writes that follow it go
    // to this same row, so it has to be called first.
    auto satirBaslat = [&](const Icra::Dosya& d) {
      bilgi.satirEkle();
      bilgi.yaz(bSaymanlikNo, k.saymanlik);
      bilgi.yaz(bTcKimlikNo, k.tc);
      bilgi.yaz(bAdSoyad, k.ad);
      bilgi.yaz(bTur, d.tip);
      bilgi.yaz(bDaire, d.daire);
      bilgi.yaz(bDosyaNo, d.dosyaNo);
      bilgi.yaz(bKurum, donem.KurumAdi);
      bilgi.yaz(bDaireKodu, d.daireKodu);
    };
    // A file is listed when it has a monthly amount above zero or a complete ratio; one with
    // neither says nothing about what is to be deducted.
    auto listelenir = [](const Icra::Dosya& d) { return d.taahhut > Para() || (d.oran.pay > 0 && d.oran.payda > 0); };
    if (icra) {
      for (int i = 0; i < icralar.size(); ++i) {
        const Icra::Dosya& d = icralar.at(i);
        if (!listelenir(d)) continue;
        satirBaslat(d);
        // A ratio takes precedence over the monthly amount: a file with 1/4 and 500.00 shows
        // "1/4".
        bilgi.yaz(bKesinti, d.oran.pay > 0 || d.oran.payda > 0 ? Icra::OranMetni(d.oran) : tutar(d.taahhut));
        bilgi.yaz(bBorc, tutar(d.toplamTutar));
        const int s = slotlar.at(i);
        // Paid before the month plus the month's amount of the file's slot: 2000.00 before and
        // 150.00 in slot 2, read from buAy[1], give 2150.00. A file without a slot shows only what
        // was paid before.
        bilgi.yaz(bOdenen, tutar(d.toplamKesilen + (s > 0 ? buAy[size_t(s - 1)] : Para())));
      }
    }
    if (nafaka) {
      int aktifSira = 0;
      for (const Icra::Dosya& d : nafakalar) {
        // The counter moves for each ticked file, even one that is not listed, to stay in step
        // with `paylar`. If the first ticked file is not listed and the second file is unticked, a
        // ticked third file still reads share 1.
        const int pay = d.secili ? aktifSira++ : -1;
        if (!listelenir(d)) continue;
        satirBaslat(d);
        bilgi.yaz(bKesinti, tutar(d.taahhut));
        // An unticked file has no share, so its paid cell is left unwritten, not set to zero.
        if (pay >= 0) bilgi.yaz(bOdenen, tutar(paylar.at(pay)));
      }
    }
  }
}

// Follows the same course as the deduction list over institutions, but without a sort: the lines
// stay in order of person number, garnishment before alimony for each person.
KrmSonuc KrmIcraNafakaBilgiListesi::Yazdir(const Donem& secili, int nusha, ListeIlerleme& ilerleme, const KurumDongusu::DonemKurucu& kurucu) {
  KrmSonuc sonuc;
  onaylar_ = mvx::liste::ListeBilgisi::onaylariYukle(secili.SabitDb, secili.BordroDb, kListeAdi, secili.Ay);
  bilgi_.setMaxCols(bOdenen);
  YazdirmaTablosu bilgi(bilgi_, bGrup, kGrupSatiri);
  bilgi.temizle();
  const QList<KurumDongusu::Kurum> kurumlar = kurumlar_.isaretliler();
  const KurumDongusu::Sonuc dongu = KurumDongusu(kurucu).calistir(
      secili, kurumlar,
      [&](const Donem& donem) {
        // An institution whose step fails adds nothing: its lines are gathered apart first.
        Sheet ara;
        ara.setMaxCols(bOdenen);
        YazdirmaTablosu araTablo(ara, bGrup, kGrupSatiri);
        // The 0 asks for every person of the institution.
        BilgiHazirla(donem, icra, nafaka, 0, araTablo, ilerleme);
        if (!ilerleme.iptalIstendi()) bilgi.satirlariAktar(ara);
      },
      ilerleme);
  sonuc.iptalEdildi = dongu.iptalEdildi || ilerleme.iptalIstendi();
  sonuc.atlananlar = Atlananlar(dongu, kurumlar);
  if (sonuc.iptalEdildi || bilgi_.maxRows() == 0) return sonuc;
  ArKrmIcraNafakaBilgiListesi rapor(secili, bilgi_, onaylar_, icra, nafaka);
  sonuc.rapor = topla(rapor, nusha);
  return sonuc;
}

}  // namespace IcraListeleri
