/*
 * Keeps the state behind the spending order form: the ticked payment kinds, the group in force,
 * the listed persons, the lines of the detail tabs and the document details. The group and the
 * kinds together choose the tab, and the calculation fills that tab's lines by looking up their
 * item names. Layouts come from files in the institution's folder, with built-in ones where a file
 * cannot be used. Item names are the shared key between the layouts, the files and the totals, so
 * their spelling must agree everywhere. The constructor loads lists, documents and layouts before
 * it selects a tab and reads the persons.
 */
#include "vouchers/HarcamaTalimati.h"

#include <QDir>
#include <QFile>

#include "bank/BankaTanimlari.h"
#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "constants/SabitBilgileri.h"
#include "engine/ClsGenelParametreler.h"
#include "engine/SecimListeleri.h"
#include "platform/grid/GridFile.h"
#include "platform/money/DecimalDigits.h"

namespace Harcama {

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::Sheet;

// ---- the fixed lists ----------------------------------------------------------------------------

const QStringList& GrupAdlari() {
  // The empty entry at index 0 lets the group number, which starts at 1, serve as the index.
  static const QStringList a{QString(),
                             QStringLiteral("Normal Memur"),
                             QStringLiteral("Ücretli Personel (SSK)"),
                             QStringLiteral("Sözleşmeli Personel (SSK)"),
                             QStringLiteral("Sözleşmeli Personel(Geçici-SSK)"),
                             QStringLiteral("657-4/B Sözleşmeli Personel"),
                             QStringLiteral("Sözleş. Memur(Sağlık Bakanlığı)")};
  return a;
}

// The SQL condition that picks a group's persons by the kind in column `s`. arg() replaces each %1
// in the text, so one argument serves both halves of an OR. The parentheses are needed because
// callers join the result with AND, which binds tighter than OR. Group 6, and any number outside 1
// to 5, gets kind 4.
QString GrupKosulu(int grup, const QString& s) {
  switch (grup) {
    case 1: return QStringLiteral("(%1 = 0 OR %1 = 1)").arg(s);
    case 2: return QStringLiteral("(%1 = 2 OR %1 = 3)").arg(s);
    case 3: return QStringLiteral("(%1 = 5 OR %1 = 6)").arg(s);
    case 4: return QStringLiteral("%1 = 7").arg(s);
    case 5: return QStringLiteral("%1 = 10").arg(s);
    default: return QStringLiteral("%1 = 4").arg(s);
  }
}

const std::array<TurBilgisi, kTurSayisi>& Turler() {
  // The entries must stand in the order of the Tur values, because TurBilgisiAl uses the value as
  // the index. The last field is `ozel`: true marks a kind that cannot be combined with another, a
  // rule isaretle applies.
  static const std::array<TurBilgisi, kTurSayisi> t{{
      {Tur::Maas, "Chk_Maas", "Maaş", false},
      {Tur::Kistel, "Chk_Kistel", "Kıstel", false},
      {Tur::Terfi, "Chk_Terfi", "Terfi", false},
      {Tur::Fark, "chk_Fark", "Fark", false},
      {Tur::EkDers, "chk_EkDers", "Ek Ders", false},
      {Tur::EOdenegi, "Chk_EOdenegi", "Eğitim Ödeneği", true},
      {Tur::FMesai, "Chk_FMesai", "Fazla Mesai", true},
      {Tur::GeciciGorev, "Chk_GeciciGorev", "Geçici Görev Yolluğu", true},
      {Tur::SurekliGorev, "Chk_SurekliGorev", "Sürekli Görev Yolluğu", true},
  }};
  return t;
}

const TurBilgisi& TurBilgisiAl(Tur tur) { return Turler()[size_t(tur)]; }

const QStringList& SekmeBasliklari() {
  // The index is the tab number that DetaySekmesi returns and standartSatirlar switches on. Tabs 1
  // to 5 belong to the groups of the same number, 6 to 9 to the special kinds, and from 10 on the
  // tabs come in pairs for groups 4 and 5. Inserting a title in the middle would shift the numbers
  // and the file names built from them.
  static const QStringList b{QStringLiteral("GENEL"),
                             QStringLiteral("Normal Memur"),
                             QStringLiteral("Ücretli Personel (SSK)"),
                             QStringLiteral("Sözleşmeli Personel (SSK)"),
                             QStringLiteral("Sözleşmeli Personel(Geçici-SSK)"),
                             QStringLiteral("657-4/B Sözleşmeli Personel"),
                             QStringLiteral("Fazla Mesai"),
                             QStringLiteral("Eğitim Ödeneği"),
                             QStringLiteral("Geçici Görev Yolluğu"),
                             QStringLiteral("Sürekli Görev Yolluğu"),
                             QStringLiteral("S. P.(Geçici-SSK) Ek Ders"),
                             QStringLiteral("657-4/B S.P. Ek Ders"),
                             QStringLiteral("S. P.(Geçici-SSK) Eğitim Ödeneği"),
                             QStringLiteral("657-4/B S.P. Eğitim Ödeneği"),
                             QStringLiteral("S. P.(Geçici-SSK) Geçici Görev Yolluğu"),
                             QStringLiteral("657-4/B S.P. Geçici Görev Yolluğu"),
                             QStringLiteral("S. P.(Geçici-SSK) Sürekli Görev Yolluğu"),
                             QStringLiteral("657-4/B S.P. Sürekli Görev Yolluğu")};
  return b;
}

const QStringList& Kalemler() {
  // These texts are keys as well as labels: they are offered in column 1, stored in the layout
  // files and compared in BrutKalemi, kesinti and kalemTutari. A changed spelling would have to be
  // changed in all of them, and stored layouts would no longer match.
  static const QStringList k{
      QStringLiteral("Ücretler"), QStringLiteral("Ücretler DYK"), QStringLiteral("Taban Aylığı"),
      QStringLiteral("Tazminatlar"), QStringLiteral("Sosyal Haklar"), QStringLiteral("Tüm Ödemeler"),
      QStringLiteral("SGK Primi Ödemeleri"), QStringLiteral("SGK Sağlık Primi Ödemeleri"),
      QStringLiteral("SGK Yaşlılık İşveren Kesintisi"), QStringLiteral("SGK Yaşlılık Kişi Kesintisi"),
      QStringLiteral("SGK Sağlık İşveren Kesintisi"), QStringLiteral("SGK Sağlık Kişi Kesintisi"),
      QStringLiteral("SGK Kısa Vadeli Kesintisi"), QStringLiteral("İşsizlik Primi Ödemeleri"),
      QStringLiteral("İşsizlik Primi İşveren Kesintisi"), QStringLiteral("İşsizlik Primi Kişi Kesintisi"),
      QStringLiteral("Gelir Vergisi"), QStringLiteral("Agi"), QStringLiteral("Damga Vergisi"),
      QStringLiteral("BES Kesintisi"), QStringLiteral("Sendika Kesintisi"), QStringLiteral("İcra Kesintisi"),
      QStringLiteral("Nafaka Kesintisi"), QStringLiteral("Lojman Kesintisi"), QStringLiteral("İkraz Kesintisi"),
      QStringLiteral("İlksan Kesintisi"), QStringLiteral("Kefalet Kesintisi"), QStringLiteral("Disiplin Cezası"),
      QStringLiteral("Askerlik Kesintisi")};
  return k;
}

// Decides the column of an item's amount: a gross item has it in column 4, the other known items
// in column 9. satirlariDoldur and SatirToplamlariniHesapla both rely on this, so the place
// written and the place read stay the same.
bool BrutKalemi(const QString& kalem) {
  static const QStringList b{QStringLiteral("Ücretler"),
                             QStringLiteral("Ücretler DYK"),
                             QStringLiteral("Taban Aylığı"),
                             QStringLiteral("Tazminatlar"),
                             QStringLiteral("Sosyal Haklar"),
                             QStringLiteral("Tüm Ödemeler"),
                             QStringLiteral("SGK Primi Ödemeleri"),
                             QStringLiteral("SGK Sağlık Primi Ödemeleri"),
                             QStringLiteral("İşsizlik Primi Ödemeleri")};
  return b.contains(kalem);
}

// A deduction is a known item that is not gross. Agi is excluded because it raises the net instead
// of lowering it. An unknown name gives false and so stays out of the totals.
bool KesintiKalemi(const QString& kalem) {
  return Kalemler().contains(kalem) && !BrutKalemi(kalem) && kalem != QLatin1String("Agi");
}

// Chooses the tab for group `g` and the ticked kinds `t`; `p` is the tab used when no special rule
// applies. The special kinds are tested first because they have tabs of their own. Group 5 with
// extra lessons alone gives 11, but with a salary ticked as well it gives `p`, since the salary
// test comes before the extra lessons.
int DetaySekmesi(int g, const QList<Tur>& t, int p) {
  auto var = [&](Tur x) { return t.contains(x); };
  if (var(Tur::FMesai)) return 6;
  if (var(Tur::EOdenegi)) return g == 4 ? 12 : g == 5 ? 13 : 7;
  if (var(Tur::GeciciGorev)) return g == 4 ? 14 : g == 5 ? 15 : 8;
  if (var(Tur::SurekliGorev)) return g == 4 ? 16 : g == 5 ? 17 : 9;
  // Group 6 has no tab of its own and shares tab 1. The test must come before `p` is returned:
  // sekmeyiSec passes the group number as `p`, and 6 is the overtime tab.
  if (g == 6) return 1;
  if (var(Tur::Maas) || var(Tur::Kistel) || var(Tur::Terfi) || var(Tur::Fark)) return p;
  if (var(Tur::EkDers) && g == 4) return 10;
  if (var(Tur::EkDers) && g == 5) return 11;
  return p;
}

// ---- standard layouts -------------------------------------------------------------------------

namespace {

// The budget codes that standartSatirlar puts in column 3. Which one a line gets depends on the
// tab and the item.
const QString kA = QStringLiteral("13.01.32.62.09.2.1.00.1.01.4.1.06");
const QString kB = QStringLiteral("13.01.32.62.09.2.1.00.1.02.4.6.01");
const QString kC = QStringLiteral("13.01.32.62.09.2.1.00.1.02.4.6.02");
const QString kD = QStringLiteral("13.01.33.62.09.2.2.00.1.01.2.5.01");
const QString kE = QStringLiteral("13.01.33.62.09.2.2.00.1.02.2.6.01");

// One line of a standard layout without its amounts. The initialisers below go by position: the
// item, then the texts of columns 2, 3, 5 and 6, so the order of the members must not change.
struct Satir {
  QString kalem, odemeKalemi, tertip, tur, altTur;
};

// Columns 5 and 6 of a deduction item; on tab 1 the premiums name the civil servant.
Satir kesinti(const QString& kalem, bool memur = false) {
  // `memur` changes the wording of the pension and health premiums alone; the unemployment lines
  // name the worker in either case.
  const QString kisi = memur ? QStringLiteral("Memur") : QStringLiteral("işçi");
  const QString sgk = QStringLiteral("SGK");
  if (kalem == u"SGK Yaşlılık Kişi Kesintisi")
    return {kalem, {}, {}, sgk, QStringLiteral("Malüllük,Yaşlılık ve Emeklilik Primi (iştirakçi-%1)").arg(kisi)};
  if (kalem == u"SGK Yaşlılık İşveren Kesintisi")
    return {kalem, {}, {}, sgk, QStringLiteral("Malüllük,Yaşlılık ve Emeklilik Primi (işveren-%1)").arg(kisi)};
  if (kalem == u"SGK Sağlık Kişi Kesintisi")
    return {kalem, {}, {}, sgk, QStringLiteral("Genel Sağlık Sigortası Primi (iştirakçi-%1)").arg(kisi)};
  if (kalem == u"SGK Sağlık İşveren Kesintisi")
    return {kalem, {}, {}, sgk, QStringLiteral("Genel Sağlık Sigortası Primi (işveren-%1)").arg(kisi)};
  if (kalem == u"SGK Kısa Vadeli Kesintisi") return {kalem, {}, {}, sgk, QStringLiteral("Kısa Vadeli Sigorta Kolları Primi")};
  if (kalem == u"İşsizlik Primi Kişi Kesintisi")
    return {kalem, {}, {}, QStringLiteral("İŞKUR"), QStringLiteral("İşssizlik Primi (iştirakçi-işçi)")};
  if (kalem == u"İşsizlik Primi İşveren Kesintisi")
    return {kalem, {}, {}, QStringLiteral("İŞKUR"), QStringLiteral("İşssizlik Primi (işveren-işçi)")};
  if (kalem == u"BES Kesintisi") return {kalem, {}, {}, QStringLiteral("BES"), kalem};
  // For these two taxes the item name itself is the sub-type, and both fall under one deduction
  // type.
  if (kalem == u"Damga Vergisi" || kalem == u"Gelir Vergisi") return {kalem, {}, {}, QStringLiteral("Vergi"), kalem};
  if (kalem == u"Agi") return {kalem, {}, {}, {}, QStringLiteral("Ücretlerde Vergi İndirimi")};
  if (kalem == u"Disiplin Cezası") return {kalem, {}, {}, kalem, kalem};
  if (kalem == u"Askerlik Kesintisi") return {kalem, {}, {}, QStringLiteral("Askerlik Borcu"), QStringLiteral("Askerlik Borcu")};
  // "Nafaka Kesintisi" -> "Nafaka", and so on.
  return {kalem, {}, {}, kalem.section(u' ', 0, 0), kalem};
}

QList<Satir> kesintiler(const QStringList& kalemler, bool memur = false) {
  QList<Satir> l;
  for (const QString& k : kalemler) l << kesinti(k, memur);
  return l;
}

// The premium lines shared by the tabs of the contract and hourly paid staff. Tab 1 writes its own
// list, because it needs the civil servant's wording.
const QStringList kSgkKesintileri{QStringLiteral("SGK Yaşlılık Kişi Kesintisi"),
                                  QStringLiteral("SGK Yaşlılık İşveren Kesintisi"),
                                  QStringLiteral("SGK Sağlık Kişi Kesintisi"),
                                  QStringLiteral("SGK Sağlık İşveren Kesintisi"),
                                  QStringLiteral("SGK Kısa Vadeli Kesintisi")};
const QStringList kIssizlikKesintileri{QStringLiteral("İşsizlik Primi Kişi Kesintisi"),
                                       QStringLiteral("İşsizlik Primi İşveren Kesintisi")};

// The lines of tab `t` in the order they are shown, gross items before deductions. Tab 0 and
// numbers without a layout give an empty list. A tab lacks a line for amounts it does not expect;
// such an amount then shows in the stored totals but not in the sums of the lines.
QList<Satir> standartSatirlar(int t) {
  const QString ucretler = QStringLiteral("Ücretler");
  // Tabs 10 to 13 take the premium from another budget code than the remaining ones. The health
  // and unemployment lines after it carry no code.
  const Satir sgkPrimi{QStringLiteral("SGK Primi Ödemeleri"), QStringLiteral("Sosyal Güvenlik Primi Ödemeleri"),
                       (t == 10 || t == 11 || t == 12 || t == 13) ? kE : kB, {}, {}};
  const Satir saglikPrimi{QStringLiteral("SGK Sağlık Primi Ödemeleri"), QStringLiteral("Sağlık Primi Ödemeleri"), {}, {}, {}};
  const Satir issizlikPrimi{QStringLiteral("İşsizlik Primi Ödemeleri"), QStringLiteral("İşkur Primi Ödemeleri"), {}, {}, {}};
  const Satir dyk{QStringLiteral("Ücretler DYK"),
                  QStringLiteral("Destekleme ve Yetiştirme Kursları Kapsamında Ödenen Ücretler"), {}, {}, {}};
  QList<Satir> l;
  switch (t) {
    // Civil servants: base pay, compensation and social rights are split from the pay here, and
    // there are no unemployment lines.
    case 1:
      l << Satir{ucretler, QStringLiteral("Temel Maaşlar - Memur"), kA, {}, {}}
        << Satir{QStringLiteral("Taban Aylığı"), QStringLiteral("Taban Aylığı - Memur"), {}, {}, {}}
        << Satir{QStringLiteral("Tazminatlar"), QStringLiteral("Memurların Tazminat Ve Ödülleri"), {}, {}, {}}
        << Satir{QStringLiteral("Sosyal Haklar"), QStringLiteral("Memurların Sosyal Hakları"), {}, {}, {}}
        << Satir{QStringLiteral("SGK Primi Ödemeleri"), QStringLiteral("Sosyal Güvenlik Primi Ödemeleri - Memur"), kB,
                 {}, {}}
        << Satir{QStringLiteral("SGK Sağlık Primi Ödemeleri"), QStringLiteral("Sağlık Primi Ödemeleri - Memur"), kC,
                 {}, {}};
      l << kesintiler({QStringLiteral("SGK Yaşlılık Kişi Kesintisi"), QStringLiteral("SGK Yaşlılık İşveren Kesintisi"),
                       QStringLiteral("SGK Sağlık Kişi Kesintisi"), QStringLiteral("SGK Sağlık İşveren Kesintisi"),
                       QStringLiteral("SGK Kısa Vadeli Kesintisi"), QStringLiteral("BES Kesintisi"),
                       QStringLiteral("Damga Vergisi"), QStringLiteral("Gelir Vergisi"), QStringLiteral("Agi"),
                       QStringLiteral("Nafaka Kesintisi"), QStringLiteral("İcra Kesintisi"),
                       QStringLiteral("Sendika Kesintisi"), QStringLiteral("Lojman Kesintisi"),
                       QStringLiteral("İkraz Kesintisi"), QStringLiteral("İlksan Kesintisi"),
                       QStringLiteral("Kefalet Kesintisi"), QStringLiteral("Disiplin Cezası"),
                       QStringLiteral("Askerlik Kesintisi")},
                      true);
      break;
    case 2:
    case 3:
    case 10:
    case 11: {
      // Four tabs share this layout and differ in the first line's text and code and in the
      // premium code. Tabs 2 and 3 have one wording, 10 and 11 one each.
      const QString metin = t <= 3 ? QStringLiteral("Ders Ücretleri Karşılığında Görevlendirilenlerin Ücretleri")
                            : t == 10 ? QStringLiteral("657-4/C Sözleşmeli Personel Ek Ders Ücretleri")
                                      : QStringLiteral("657-4/B Sözleşmeli Personel Ek Ders Ücretleri");
      l << Satir{ucretler, metin, t <= 3 ? kA : kD, {}, {}} << dyk << sgkPrimi << saglikPrimi << issizlikPrimi;
      l << kesintiler(kSgkKesintileri) << kesintiler(kIssizlikKesintileri);
      l << kesintiler({QStringLiteral("BES Kesintisi"), QStringLiteral("Damga Vergisi"), QStringLiteral("Gelir Vergisi"),
                       QStringLiteral("Agi"), QStringLiteral("Nafaka Kesintisi"), QStringLiteral("İcra Kesintisi")});
      break;
    }
    case 4:
    case 5:
      // The contract tabs 4 and 5 have no DYK line, but they do have the union deduction that tabs
      // 2, 3, 10 and 11 lack.
      l << Satir{ucretler,
                 t == 4 ? QStringLiteral("657-4/C Sözleşmeli Personel Sözleşme Ücreti")
                        : QStringLiteral("657-4/B Sözleşmeli Personel Sözleşme Ücreti"),
                 kA, {}, {}}
        << sgkPrimi << saglikPrimi << issizlikPrimi;
      l << kesintiler(kSgkKesintileri) << kesintiler(kIssizlikKesintileri);
      l << kesintiler({QStringLiteral("BES Kesintisi"), QStringLiteral("Damga Vergisi"), QStringLiteral("Gelir Vergisi"),
                       QStringLiteral("Agi"), QStringLiteral("Nafaka Kesintisi"), QStringLiteral("İcra Kesintisi"),
                       QStringLiteral("Sendika Kesintisi")});
      break;
    case 6:
      // Overtime has no unemployment lines and no pension-company deduction; its source in the
      // calculation supplies neither.
      l << Satir{ucretler, QStringLiteral("657-4/C Sözleşmeli Personel Fazla Mesaileri"), kA, {}, {}} << sgkPrimi
        << saglikPrimi;
      l << kesintiler(kSgkKesintileri) << kesintiler({QStringLiteral("Damga Vergisi"), QStringLiteral("Gelir Vergisi")});
      break;
    case 12:
    case 13:
      // The allowance of groups 4 and 5 bears premiums, the pension-company deduction and stamp
      // tax, but no income tax line.
      l << Satir{ucretler, t == 12 ? QStringLiteral("657-4/C Eğitim Ödeneği") : QStringLiteral("657-4/B Eğitim Ödeneği"),
                 kD, {}, {}}
        << sgkPrimi << saglikPrimi;
      l << kesintiler(kSgkKesintileri) << kesintiler({QStringLiteral("BES Kesintisi"), QStringLiteral("Damga Vergisi")});
      break;
    case 7:
      // The civil servant's allowance is a fixed amount with stamp tax, so two lines are enough.
      l << Satir{ucretler, QStringLiteral("Memur Eğitim Ödeneği"), kA, {}, {}} << kesinti(QStringLiteral("Damga Vergisi"));
      break;
    default: {
      // Indexed by tab number less 8: tab 14 takes entry 6, the temporary duty text of the 657-4/C
      // staff. The four empty entries stand for tabs 10 to 13, which have cases of their own above
      // and do not get here; they keep the later positions right.
      static const QStringList metinler{
          QStringLiteral("Memur Geçici Görev Yolluğu"), QStringLiteral("Memur Sürekli Görev Yolluğu"), {}, {}, {}, {},
          QStringLiteral("657-4/C Sözleşmeli Personel Geçici Görev Yolluğu"),
          QStringLiteral("657-4/B Sözleşmeli Personel Geçici Görev Yolluğu"),
          QStringLiteral("657-4/C Sözleşmeli Personel Sürekli Görev Yolluğu"),
          QStringLiteral("657-4/B Sözleşmeli Personel Sürekli Görev Yolluğu")};
      if (t >= 8 && t <= 17) l << Satir{ucretler, metinler.at(t - 8), kA, {}, {}};
      break;
    }
  }
  return l;
}

}  // namespace

// Replaces the lines of the sheet by the built-in layout. Amount columns 4, 7, 8 and 9 are not
// written, so the new lines start without amounts. The sheet is widened if it is too narrow but
// not cut down.
void StandartDuzen(int sekme, Sheet& s) {
  const QList<Satir> satirlar = standartSatirlar(sekme);
  Sheet::UpdateBatch toplu(s);
  s.setMaxRows(0);
  if (s.maxCols() < kSutunSayisi) s.setMaxCols(kSutunSayisi);
  for (const Satir& st : satirlar) {
    const int r = s.appendRow();
    s.setText(r, 1, st.kalem);
    s.setText(r, 2, st.odemeKalemi);
    s.setText(r, 3, st.tertip);
    s.setText(r, 5, st.tur);
    s.setText(r, 6, st.altTur);
  }
}

// The starting values of the document grid. belgeBilgileriniYukle sets them first and then loads
// the stored file over them.
void BelgeBilgiTasarimi(Sheet& s) {
  s.setMaxRows(1);
  s.setMaxCols(4);
  s.setTexts(0, 1, {QStringLiteral("Ödeme Emri Türü"), QStringLiteral("Ödeme Yöntemi"), QStringLiteral("Ödeme Kaynağı Türü"),
                    QStringLiteral("Ödeme Kaynağı Alt Türü")});
  s.setTexts(1, 1, {QStringLiteral("PERSONEL GİDERİ"), QStringLiteral("HAZİNE ÜZERİNDEN YURTİÇİ HESABA ÖDEME"),
                    QStringLiteral("MERKEZİ YÖNETİM"), QStringLiteral("13 - MİLLİ EĞİTİM BAKANLIĞI BÜTÇESİ")});
}

namespace {

// Fills a grid of payment kinds by staff groups, used for both the descriptions and the sub-types.
// Row 0 and column 1 hold the headings, so group `g` stands in column g + 1: group 4 is column 5.
// Combinations without a text stay empty.
void turMatrisi(Sheet& s, bool altTuru) {
  s.setMaxRows(9);
  s.setMaxCols(6);
  s.clear();
  s.setTexts(0, 1, {QStringLiteral("Maaş Türü"), QStringLiteral("Normal Memur"), QStringLiteral("Ücretli Personel (SSK)"),
                    QStringLiteral("Sözleşmeli Personel (SSK)"), QStringLiteral("Sözleşmeli Personel (Geçici-SSK)"),
                    QStringLiteral("657-4/B Sözleşmeli Personel")});
  // The last two rows are in the opposite order to Turler(): permanent duty is row 8 and temporary
  // duty row 9. A row must therefore not be derived from the Tur value alone.
  const QStringList turler{QStringLiteral("Normal Maaş"), QStringLiteral("Kistel Maaş"), QStringLiteral("Terfi Maaş"),
                           QStringLiteral("Fark Maaş"), QStringLiteral("Ek Ders"), QStringLiteral("Eğitim Ödeneği"),
                           QStringLiteral("Fazla Mesai"), QStringLiteral("Sürekli Görev Yolluğu"),
                           QStringLiteral("Geçici Görev Yolluğu")};
  for (int r = 1; r <= 9; ++r) s.setText(r, 1, turler.at(r - 1));
  // The two grids differ in a few texts only: this trailing blank in row 1, a doubled blank in two
  // civil servant texts and EKDERS written as one word. They are separate values, so one grid
  // cannot stand in for the other.
  const QString b = altTuru ? QStringLiteral(" ") : QString();
  s.setTexts(1, 2, {QStringLiteral("MEMUR MAAŞLAR"), {}, {}, QStringLiteral("657 4/C SÖZLEŞMELİ ÜCRETLER") + b,
                    QStringLiteral("657 4/B SÖZLEŞMELİ ÜCRETLER") + b});
  s.setTexts(2, 2, {QStringLiteral("MEMUR GÜNLÜK MAAŞ"), {}, {}, QStringLiteral("657 4/C SÖZLEŞMELİ GÜNLÜK ÜCRET"),
                    QStringLiteral("657 4/B SÖZLEŞMELİ GÜNLÜK ÜCRET")});
  s.setText(3, 2, QStringLiteral("MEMUR TERFİ"));
  s.setTexts(4, 2, {QStringLiteral("MEMUR FARK"), {}, {}, QStringLiteral("657 4/C SÖZLEŞMELİ FARK"),
                    QStringLiteral("657 4/B SÖZLEŞMELİ FARK")});
  s.setTexts(5, 2, {altTuru ? QStringLiteral("MEMUR  EK DERS") : QStringLiteral("MEMUR EK DERS"),
                    QStringLiteral("ÜCRETLİ PERSONEL EK DERS"), QStringLiteral("SÖZLEŞMELİ PERSONEL EK DERS"),
                    altTuru ? QStringLiteral("657 4/C SÖZLEŞMELİ EKDERS") : QStringLiteral("657 4/C SÖZLEŞMELİ EK DERS"),
                    altTuru ? QStringLiteral("657 4/B SÖZLEŞMELİ EKDERS") : QStringLiteral("657 4/B SÖZLEŞMELİ EK DERS")});
  s.setTexts(6, 2, {altTuru ? QStringLiteral("MEMUR  EĞİTİM ÖDENEĞİ") : QStringLiteral("MEMUR EĞİTİM ÖDENEĞİ"), {}, {},
                    QStringLiteral("657 4/C SÖZLEŞMELİ EĞİTİM ÖDENEĞİ"), QStringLiteral("657 4/B SÖZLEŞMELİ EĞİTİM ÖDENEĞİ")});
  // Travel expenses have a text in the first group's column alone, and row 7, overtime, is left
  // without any text.
  s.setText(8, 2, QStringLiteral("SÜREKLİ GÖREV YOLLUĞU"));
  s.setText(9, 2, QStringLiteral("GEÇİCİ GÖREV YOLLUĞU"));
}

}  // namespace

void AciklamaTasarimi(Sheet& s) { turMatrisi(s, false); }
void AltTuruTasarimi(Sheet& s) { turMatrisi(s, true); }

void OnayTasarimi(Sheet& s) {
  s.setMaxRows(2);
  s.setMaxCols(2);
  s.clear();
  s.setTexts(0, 1, {QStringLiteral("Ünvanı"), QStringLiteral("Adı Soyadı")});
  // The two titles are preset and the name column stays empty until it is filled in or loaded.
  s.setText(1, 1, QStringLiteral("Gerçekleştirme Görevlisi"));
  s.setText(2, 1, QStringLiteral("Harcama Yetkilisi"));
}

QString KurumKlasoru(const QString& programYolu, int kurumNo) {
  return programYolu + u'/' + QString::number(kurumNo);
}

// The tab number follows the name directly, as in HARCAMA_TALIMATI3.SS3, while BelgeDosyasi puts
// an underscore before its suffix. The two kinds of file can thus share the folder without a
// clash.
QString SekmeDosyasi(const QString& programYolu, int kurumNo, int sekme) {
  return KurumKlasoru(programYolu, kurumNo) + QStringLiteral("/HARCAMA_TALIMATI%1.SS3").arg(sekme);
}

QString BelgeDosyasi(const QString& programYolu, int kurumNo, const QString& ek) {
  return KurumKlasoru(programYolu, kurumNo) + QStringLiteral("/HARCAMA_TALIMATI_%1.SS3").arg(ek);
}

// Adds the lines that older stored layouts lack: the DYK pay and the short-term insurance
// deduction. Returns true when the sheet was changed, which tells duzenleriYukle to write the file
// back. A layout that has both, or a tab that needs neither, is returned untouched.
bool DuzenYukselt(int sekme, Sheet& s) {
  QList<QStringList> satirlar;
  bool dyk = false, kv = false;
  for (int r = 1; r <= s.maxRows(); ++r) {
    const QString kalem = s.text(r, 1).trimmed();
    if (kalem.isEmpty()) continue;
    // The rows are copied out as text over the full width, because the sheet is emptied and
    // rebuilt below to make room for a line in the middle. Lines without an item are dropped in
    // the rebuild.
    QStringList satir;
    for (int c = 1; c <= s.maxCols(); ++c) satir << s.text(r, c);
    satirlar << satir;
    dyk = dyk || kalem == u"Ücretler DYK";
    kv = kv || kalem == u"SGK Kısa Vadeli Kesintisi";
  }
  // The tab numbers here match the tabs for which standartSatirlar has these lines. A tab given
  // one of the lines there needs its number here too, or stored layouts would stay without it.
  const bool dykGerekli = !dyk && (sekme == 2 || sekme == 3 || sekme == 10 || sekme == 11);
  const bool kvGerekli = !kv && ((sekme >= 1 && sekme <= 6) || (sekme >= 10 && sekme <= 13));
  if (!dykGerekli && !kvGerekli) return false;
  // A stored sheet may be narrower than today's layout or wider; taking the larger width loses no
  // stored column.
  const int sutun = std::max(s.maxCols(), kSutunSayisi);
  Sheet::UpdateBatch toplu(s);
  s.setMaxRows(0);
  s.setMaxCols(sutun);
  for (const QStringList& satir : satirlar) {
    s.setTexts(s.appendRow(), 1, satir);
    // The DYK line goes directly below the pay line, the place it has in the standard layout.
    if (dykGerekli && satir.at(0).trimmed() == u"Ücretler") {
      const int r = s.appendRow();
      s.setText(r, 1, QStringLiteral("Ücretler DYK"));
      s.setText(r, 2, QStringLiteral("Destekleme ve Yetiştirme Kursları Kapsamında Ödenen Ücretler"));
    }
  }
  // This line is put at the end, so the order of the stored lines is not disturbed.
  if (kvGerekli) {
    const int r = s.appendRow();
    s.setText(r, 1, QStringLiteral("SGK Kısa Vadeli Kesintisi"));
    s.setText(r, 2, QStringLiteral("Kısa Vadeli Sigorta Kolları Primi"));
  }
  return true;
}

// ---- totals ------------------------------------------------------------------------------------

Toplamlar& Toplamlar::operator+=(const Toplamlar& o) {
  using T = Toplamlar;
  // A new amount in Toplamlar must be added to this list. The assertion compares the size of the
  // list with the size of the class, so a forgotten field stops the build; it also means that
  // Toplamlar can hold nothing but Para members.
  static constexpr Para T::*alanlar[] = {
      &T::TAHAKKUK_TOPLAMI, &T::KESINTI_TOPLAMI, &T::NET_TUTAR, &T::Ucretler, &T::UCRET_TOPLAMI_DYK,
      &T::TABAN_AYLIGI, &T::TAZMINAT_TOPLAMI, &T::SOSYAL_HAKLAR, &T::TumOdemeler, &T::YASLIK_DEVLET,
      &T::SAGLIK_DEVLET, &T::KISA_VADELI, &T::YASLIK_KISI, &T::SAGLIK_KISI, &T::ISSIZLIK_DEVLET, &T::ISSIZLIK_KISI,
      &T::SGKPrimi, &T::SGKSaglikPrimi, &T::GELIR_VERGISI, &T::AGI, &T::DAMGA_VERGISI, &T::DAMGA_MATRAHI,
      &T::BES_KESINTISI, &T::NAFAKA_KESINTISI, &T::ICRA_KESINTISI, &T::SENDIKA_KESINTISI, &T::LOJMAN_KESINTISI,
      &T::IKRAZ_KESINTISI, &T::ILKSAN_KESINTISI, &T::KEFALET_KESINTISI, &T::DISIPLIN_CEZASI, &T::ASKERLIK_BORCU};
  static_assert(sizeof(alanlar) / sizeof(alanlar[0]) * sizeof(Para) == sizeof(Toplamlar), "every amount is added");
  // The derived amounts are added like the read ones. That gives the right result because topla
  // derives them per kind from sums and differences: 395 and 100 in two kinds make 495 either way.
  for (Para T::*a : alanlar) this->*a += o.*a;
  return *this;
}

std::optional<Para> Toplamlar::kalemTutari(const QString& k) const {
  // The employer's unemployment share stands behind two items, one gross and one deduction. The
  // money is paid to the institution and not to the person, so a share of 20 raises the gross and
  // the deductions by 20 and leaves the net alone. The employer's pension and health premiums work
  // the same way through SGKPrimi and SGKSaglikPrimi.
  static const QHash<QString, Para Toplamlar::*> alanlar{
      {QStringLiteral("Ücretler"), &Toplamlar::Ucretler},
      {QStringLiteral("Ücretler DYK"), &Toplamlar::UCRET_TOPLAMI_DYK},
      {QStringLiteral("Taban Aylığı"), &Toplamlar::TABAN_AYLIGI},
      {QStringLiteral("Tazminatlar"), &Toplamlar::TAZMINAT_TOPLAMI},
      {QStringLiteral("Sosyal Haklar"), &Toplamlar::SOSYAL_HAKLAR},
      {QStringLiteral("Tüm Ödemeler"), &Toplamlar::TumOdemeler},
      {QStringLiteral("SGK Primi Ödemeleri"), &Toplamlar::SGKPrimi},
      {QStringLiteral("SGK Sağlık Primi Ödemeleri"), &Toplamlar::SGKSaglikPrimi},
      {QStringLiteral("SGK Yaşlılık İşveren Kesintisi"), &Toplamlar::YASLIK_DEVLET},
      {QStringLiteral("SGK Yaşlılık Kişi Kesintisi"), &Toplamlar::YASLIK_KISI},
      {QStringLiteral("SGK Kısa Vadeli Kesintisi"), &Toplamlar::KISA_VADELI},
      {QStringLiteral("SGK Sağlık İşveren Kesintisi"), &Toplamlar::SAGLIK_DEVLET},
      {QStringLiteral("SGK Sağlık Kişi Kesintisi"), &Toplamlar::SAGLIK_KISI},
      {QStringLiteral("İşsizlik Primi Ödemeleri"), &Toplamlar::ISSIZLIK_DEVLET},
      {QStringLiteral("İşsizlik Primi İşveren Kesintisi"), &Toplamlar::ISSIZLIK_DEVLET},
      {QStringLiteral("İşsizlik Primi Kişi Kesintisi"), &Toplamlar::ISSIZLIK_KISI},
      {QStringLiteral("Gelir Vergisi"), &Toplamlar::GELIR_VERGISI},
      {QStringLiteral("Agi"), &Toplamlar::AGI},
      {QStringLiteral("Damga Vergisi"), &Toplamlar::DAMGA_VERGISI},
      {QStringLiteral("BES Kesintisi"), &Toplamlar::BES_KESINTISI},
      {QStringLiteral("Sendika Kesintisi"), &Toplamlar::SENDIKA_KESINTISI},
      {QStringLiteral("İcra Kesintisi"), &Toplamlar::ICRA_KESINTISI},
      {QStringLiteral("Nafaka Kesintisi"), &Toplamlar::NAFAKA_KESINTISI},
      {QStringLiteral("Lojman Kesintisi"), &Toplamlar::LOJMAN_KESINTISI},
      {QStringLiteral("İkraz Kesintisi"), &Toplamlar::IKRAZ_KESINTISI},
      {QStringLiteral("İlksan Kesintisi"), &Toplamlar::ILKSAN_KESINTISI},
      {QStringLiteral("Kefalet Kesintisi"), &Toplamlar::KEFALET_KESINTISI},
      {QStringLiteral("Disiplin Cezası"), &Toplamlar::DISIPLIN_CEZASI},
      {QStringLiteral("Askerlik Kesintisi"), &Toplamlar::ASKERLIK_BORCU},
  };
  const auto it = alanlar.find(k);
  // No value differs from an amount of zero: satirlariDoldur empties the deduction cells for the
  // first and writes the amount for the second.
  if (it == alanlar.end()) return std::nullopt;
  return this->*(it.value());
}

// ---- the form's state -------------------------------------------------------------------------

HarcamaTalimati::HarcamaTalimati(const Donem& donem, const QDate& bugun) : donem_(donem) {
  // The sheets have to exist before duzenleriYukle and sekmeyiSec run, since those work on them
  // through detay_.
  for (auto& d : detay_) d = std::make_unique<Sheet>(0, kSutunSayisi);
  duzenlemeTarihi = bugun;
  // A zero-based month: January, month 1, gives 0.
  ait = donem_.Ay - 1;
  isaretli_[size_t(Tur::EkDers)] = true;

  // The group grid: row 2 ticked as designed.
  grup_.setMaxRows(kGrupSayisi);
  grup_.setMaxCols(2);
  grup_.setTexts(0, 1, {QStringLiteral("S"), QStringLiteral("Personel Turu")});
  grup_.setFormat(CellRange::column(1), CellFormat::check());
  grup_.setLocked(CellRange::column(2), true);
  for (int g = 1; g <= kGrupSayisi; ++g) {
    // The tick on row 2 has to agree with aktifGrup_, which is set to 2 further down; later
    // grupSec keeps the two together.
    grup_.setText(g, 1, g == 2 ? QStringLiteral("1") : QStringLiteral("0"));
    grup_.setText(g, 2, GrupAdlari().at(g));
  }

  personel_.setMaxCols(7);
  personel_.setTexts(0, 1, {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Görevi"),
                            QStringLiteral("Seç"), QStringLiteral("Per_Ucretli"), QStringLiteral("Per_BES_Sirketi"),
                            QStringLiteral("Per_Sendika_Adi")});
  personel_.setFormat(CellRange::column(4), CellFormat::check());
  for (int c : {1, 2, 3, 5, 6, 7}) personel_.setLocked(CellRange::column(c), true);
  // The kind, company code and union name are hidden but not spare: the calculation copies them
  // from here into its temporary table.
  for (int c : {5, 6, 7}) personel_.setColHidden(c, true);

  sendika_.setMaxCols(2);
  sendika_.setTexts(0, 1, {QStringLiteral("Sendika"), QStringLiteral("Tutar")});
  bes_.setMaxCols(3);
  bes_.setTexts(0, 1, {QStringLiteral("BES Şirket Kodu"), QStringLiteral("BES Şirketi"), QStringLiteral("Tutar")});
  for (Sheet* s : {&sendika_, &bes_}) s->setLocked(CellRange::all(), true);
  sendika_.setFormat(CellRange::column(2), CellFormat::edit().aligned(Qt::AlignRight));
  bes_.setFormat(CellRange::column(3), CellFormat::edit().aligned(Qt::AlignRight));

  farkAylari_ = genelmodule::FarkAylari(donem_);
  // farkSecili_ runs parallel to farkAylari_, one flag per month at the same index, and all the
  // months start ticked.
  for (int i = 0; i < farkAylari_.size(); ++i) farkSecili_ << true;

  listeleriDoldur();
  belgeBilgileriniYukle();
  duzenleriYukle();
  // The group must be set before the two calls that follow: sekmeyiSec takes the tab from it and
  // PersonelDoldur the condition of its query. With group 2 and extra lessons ticked the first tab
  // in view is 2.
  aktifGrup_ = 2;
  sekmeyiSec();
  PersonelDoldur();
}

HarcamaTalimati::~HarcamaTalimati() = default;

// Lists the unions and pension companies found among the month's persons. The calculation adds
// amounts to these rows and creates none, so a union or company missing here would get no amount.
// Blank names and code 0 are left out.
void HarcamaTalimati::listeleriDoldur() {
  sendika_.setMaxRows(0);
  for (auto c = donem_.BordroDb.query(QStringLiteral("SELECT DISTINCT TRIM(Per_Sendika_Adi) AS ad FROM Personel_Genel "
                                                     "WHERE Per_Ay = ? AND TRIM(IFNULL(Per_Sendika_Adi, '')) <> '' "
                                                     "ORDER BY ad COLLATE TR"),
                                      {donem_.Ay});
       c.next();)
    sendika_.setText(sendika_.appendRow(), 1, c.value(0).toString());
  bes_.setMaxRows(0);
  // The codes are gathered first, so that the query on the payroll database is finished before the
  // names are looked up in the other one.
  QList<int> kodlar;
  for (auto c = donem_.BordroDb.query(QStringLiteral("SELECT DISTINCT Per_BES_Sirketi FROM Personel_Genel "
                                                     "WHERE Per_Ay = ? AND IFNULL(Per_BES_Sirketi, 0) <> 0 "
                                                     "ORDER BY Per_BES_Sirketi"),
                                      {donem_.Ay});
       c.next();)
    kodlar << c.value(0).toInt();
  for (int kod : kodlar) {
    const int r = bes_.appendRow();
    bes_.setText(r, 1, QString::number(kod));
    bes_.setText(r, 2, MGenel::NullToTrimmedString(
                           donem_.SabitDb.lookup(QStringLiteral("SELECT Adi FROM BES_Sirketleri WHERE Kodu = ?"), {kod})));
  }
}

void HarcamaTalimati::belgeBilgileriniYukle() {
  const QList<::Banka::KurumBankasi> bankalar = ::Banka::KurumBankalariniOku(donem_.BordroDb);
  // The first bank of the institution gives the account number; with no bank recorded it is empty.
  ibanNo = bankalar.isEmpty() ? QString() : bankalar.first().kurumHesapNo;
  adiSoyadi = donem_.KurumAdi;
  // Without a row of constants for the month the tax number and the stamp tax rate keep the values
  // they had.
  if (const auto s = Sabitler::SabitBilgileriOku(donem_.BordroDb, donem_.Ay)) {
    vkn = s->Sb_VergiSicilNo.trimmed();
    DAMGA_ORANI = Para::fromDoubleBankers(mvx::money::shortestDouble(s->Sb_Damga_Vergisi_Orani));
  }
  // The built-in designs go in before the files are read, so a grid whose file does not exist
  // still has its content.
  BelgeBilgiTasarimi(belgeBilgi_);
  AciklamaTasarimi(aciklama_);
  AltTuruTasarimi(altTuru_);
  OnayTasarimi(onay_);
  const std::pair<Sheet*, const char*> izgaralar[] = {
      {&belgeBilgi_, "BELGE_BILGI"}, {&aciklama_, "ACIKLAMA"}, {&altTuru_, "ALT_TURU"}, {&onay_, "ONAY"}};
  for (const auto& [s, ek] : izgaralar) {
    const QString yol = BelgeDosyasi(donem_.ProgramYolu, donem_.KurumNo, QString::fromLatin1(ek));
    const mvx::grid::GridFileStatus durum = mvx::grid::loadGridFile(yol, *s);
    // A damaged or unreadable file is reported. A status other than these two passes without a
    // warning, so an institution that has saved nothing yet is not bothered.
    if (durum == mvx::grid::GridFileStatus::Corrupt || durum == mvx::grid::GridFileStatus::IoError)
      uyarilar_ << QStringLiteral("%1 dosyası okunamadı; tasarım değerleri kullanılıyor.").arg(QDir::toNativeSeparators(yol));
  }
}

// Prepares the tabs from 1 on: headings and formats, then the lines from the stored file or the
// standard layout. Files are collected into warnings rather than exceptions, so one bad file does
// not keep the form from opening.
void HarcamaTalimati::duzenleriYukle() {
  for (int t = 1; t <= kSekmeSayisi; ++t) {
    Sheet& s = *detay_[size_t(t)];
    s.setMaxCols(kSutunSayisi);
    s.setTexts(0, 1, {QStringLiteral("Türü"), QStringLiteral("Ödeme Kalemi"), QStringLiteral("Bütçe Tertibi"),
                      QStringLiteral("Brüt Tutar"), QStringLiteral("Kesinti Türü"), QStringLiteral("Kesinti Alt Türü"),
                      QStringLiteral("Hesaba Esas Tutar"), QStringLiteral("Kesinti Oranı"), QStringLiteral("Tutar"),
                      QStringLiteral("De tay")});
    s.setFormat(CellRange::column(1), CellFormat::combo(Kalemler()));
    for (int c : {4, 7, 8, 9}) s.setFormat(CellRange::column(c), CellFormat::edit().aligned(Qt::AlignRight));
    s.setFormat(CellRange::column(10), CellFormat::button(QStringLiteral("...")));

    const QString yol = SekmeDosyasi(donem_.ProgramYolu, donem_.KurumNo, t);
    // The file is read into a sheet of its own and only its texts are copied. The headings and
    // formats set above therefore stay, whatever the file contains.
    Sheet dosya;
    const mvx::grid::GridFileStatus durum = mvx::grid::loadGridFile(yol, dosya);
    if (durum != mvx::grid::GridFileStatus::Ok) {
      if (durum == mvx::grid::GridFileStatus::Corrupt || durum == mvx::grid::GridFileStatus::IoError)
        uyarilar_ << QStringLiteral("%1 dosyası okunamadı; standart düzen kullanılıyor.").arg(QDir::toNativeSeparators(yol));
      StandartDuzen(t, s);
      continue;
    }
    // The order of the two operands matters: the file is written only when the layout was changed.
    // If writing fails, the completed layout is still used and a warning is noted.
    if (DuzenYukselt(t, dosya) && !mvx::grid::saveGridFile(dosya, yol))
      uyarilar_ << QStringLiteral("%1 dosyası güncellenemedi.").arg(QDir::toNativeSeparators(yol));
    // Every stored line with an item, the amounts left out.
    Sheet::UpdateBatch toplu(s);
    s.setMaxRows(0);
    for (int r = 1; r <= dosya.maxRows(); ++r) {
      if (dosya.text(r, 1).trimmed().isEmpty()) continue;
      const int y = s.appendRow();
      // A saved tab can contain the amounts it showed at that moment. They belong to another
      // calculation, so columns 4, 7, 8 and 9 start empty.
      for (int c = 1; c <= std::min(dosya.maxCols(), kSutunSayisi); ++c)
        if (c != 4 && c != 7 && c != 8 && c != 9) s.setText(y, c, dosya.text(r, c));
    }
  }
  // Tab 0 has no file and no standard lines; it takes its headings from tab 1, which the loop has
  // filled by now.
  detay_[0]->setMaxCols(kSutunSayisi);
  for (int c = 1; c <= kSutunSayisi; ++c) detay_[0]->setText(0, c, detay_[1]->text(0, c));
}

QList<Tur> HarcamaTalimati::isaretliTurler() const {
  QList<Tur> l;
  for (const TurBilgisi& t : Turler())
    if (isaretli(t.tur)) l << t.tur;
  return l;
}

// Keeps the ticks consistent. Ticking or unticking an ordinary kind clears the special ones;
// ticking a special kind clears all the others. With salary and extra lessons ticked, overtime
// leaves overtime alone, and ticking the salary then removes overtime. Unticking a special kind
// changes nothing else and keeps the tab.
void HarcamaTalimati::isaretle(Tur tur, bool isaret) {
  isaretli_[size_t(tur)] = isaret;
  if (!TurBilgisiAl(tur).ozel) {
    for (const TurBilgisi& t : Turler())
      if (t.ozel) isaretli_[size_t(t.tur)] = false;
    sekmeyiSec();
  } else if (isaret) {
    for (const TurBilgisi& t : Turler())
      if (t.tur != tur) isaretli_[size_t(t.tur)] = false;
    sekmeyiSec();
  }
}

void HarcamaTalimati::grupSec(int g, bool personelYenile) {
  // A number outside the groups is ignored, so aktifGrup_ stays a valid row of the group grid.
  if (g < 1 || g > kGrupSayisi) return;
  aktifGrup_ = g;
  // One row is ticked and the others cleared, which makes the check boxes act as a single choice.
  for (int r = 1; r <= kGrupSayisi; ++r) grup_.setText(r, 1, r == g ? QStringLiteral("1") : QStringLiteral("0"));
  sekmeyiSec();
  if (personelYenile) PersonelDoldur();
}

// The group number doubles as the tab to use when no rule applies, which works because tabs 1 to 5
// have the numbers of their groups.
void HarcamaTalimati::sekmeyiSec() { sekme_ = DetaySekmesi(aktifGrup_, isaretliTurler(), aktifGrup_); }

// Reads the persons of the group for the month into the grid. With `isaretlerKalsin` the ticks are
// carried over to persons whose numbers have changed; otherwise everyone is ticked. The old ticks
// and the old load are both needed for that, so they are used before they are replaced.
void HarcamaTalimati::PersonelDoldur(bool isaretlerKalsin) {
  const std::optional<Sabitler::SabitBilgileri> sabit = Sabitler::SabitBilgileriOku(donem_.BordroDb, donem_.Ay);
  // The general parameters take precedence over the month's constants. When neither exists both
  // settings are off.
  const bool aylik = donem_.GenelParametreler ? donem_.GenelParametreler->AYLIK_HESAPLAMA_YAP
                                              : (sabit && sabit->Sb_SSKAylikHesapla);
  const bool ayrilanlarGizli = donem_.GenelParametreler ? donem_.GenelParametreler->ISTEN_AYRILANLAR_GOZUKMESIN
                                                        : (sabit && sabit->Sb_Isten_Ayrilanlar_Gozukmesin);
  const int yil = donem_.yil();
  const int ay = donem_.Ay;
  QDate sinir;
  // The date before which a departed person is no longer listed. For March it is 1 March with
  // monthly calculation and otherwise 15 February, the start of a period from the 15th; for
  // January it is 15 December of the year before. The clamp keeps month indexes above 12 from
  // giving an invalid date.
  if (aylik)
    sinir = QDate(yil, std::clamp(ay, 1, 12), 1);
  else if (ay == 1)
    sinir = QDate(yil - 1, 12, 15);
  else
    sinir = QDate(yil, std::clamp(ay - 1, 1, 12), 15);

  // The ticks of the persons listed now, by the number each was listed at.
  QHash<qint32, bool> isaretler;
  // This has to happen before the rows are cleared, as the grid is the only place where the ticks
  // are kept.
  if (isaretlerKalsin)
    for (int r = 1; r <= personel_.maxRows(); ++r)
      isaretler.insert(personel_.text(r, 1).trimmed().toInt(), personel_.isTicked(r, 4));
  // The month's persons as listed, before the rows.
  Numaralama::ListeYuklemesi yeni = Numaralama::ListeYuklemesi::ayin(donem_.BordroDb, ay);
  // Maps a person's present number to the one in the previous load. It compares against yukleme_,
  // so it must run before the new load replaces it.
  const QHash<qint32, qint32> oncekiNo =
      isaretlerKalsin ? yeni.oncekiNumaralar(yukleme_) : QHash<qint32, qint32>();
  yukleme_ = std::move(yeni);
  // The list is now the form's own, so a later number mismatch in the calculation may refill it
  // from here.
  onAyarliKisiler_ = false;

  Sheet::UpdateBatch toplu(personel_);
  personel_.setMaxRows(0);
  auto c = donem_.BordroDb.query(
      QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Ucretli, Per_BES_Sirketi, "
                     "Per_Sendika_Adi, Per_Kadro_Durumu, Per_Islem_Tarihi FROM Personel_Genel "
                     "WHERE Per_Ay = ? AND %1 ORDER BY Per_Sira_No")
          .arg(GrupKosulu(aktifGrup_)),
      {ay});
  while (c.next()) {
    if (ayrilanlarGizli) {
      // The first two characters of the staff status are read as a number, and 2 to 5 can hide the
      // person. Text that is no number gives 0 and keeps the person, as does a missing date:
      // someone is hidden only when the date is known and lies before the limit.
      const int kadro = MGenel::NullToTrimmedString(c.value(7)).left(2).toInt();
      const std::optional<QDate> islem = mvx::common::degerTarih(c.value(8));
      if (kadro >= 2 && kadro <= 5 && islem && *islem < sinir) continue;
    }
    const int r = personel_.appendRow();
    personel_.setText(r, 1, MGenel::NullToTrimmedString(c.value(0)));
    personel_.setText(r, 2, MGenel::NullToTrimmedString(c.value(1)) + u' ' + MGenel::NullToTrimmedString(c.value(2)));
    personel_.setText(r, 3, MGenel::NullToTrimmedString(c.value(3)));
    const auto onceki = oncekiNo.constFind(c.value(0).toInt());
    // Someone not found in the previous load is ticked, as on a first fill. Someone unticked at
    // number 12 who now has number 13 stays unticked, because the lookup goes through the old
    // number.
    personel_.setText(r, 4, onceki == oncekiNo.cend() || isaretler.value(*onceki, true) ? QStringLiteral("1")
                                                                                         : QStringLiteral("0"));
    personel_.setText(r, 5, QString::number(c.value(4).toInt()));
    personel_.setText(r, 6, QString::number(c.value(5).toInt()));
    personel_.setText(r, 7, MGenel::NullToTrimmedString(c.value(6)));
  }
}

// Sets the form up for a caller: one kind, one group and, where given, amounts, document details
// and persons. Values the caller leaves out keep what the constructor loaded.
void HarcamaTalimati::OnAyarla(const OnAyar& a) {
  // The constructor ticks the extra lessons, so they are cleared first; if they are the wanted
  // kind, the next line ticks them again.
  isaretle(Tur::EkDers, false);
  isaretle(a.tur, true);
  if (a.yollukTutari) YOLLUK_TUTARI = *a.yollukTutari;
  if (a.yollukDamga) YOLLUK_DAMGA = *a.yollukDamga;
  if (a.damgaOrani) DAMGA_ORANI = *a.damgaOrani;
  if (a.tarih) duzenlemeTarihi = *a.tarih;
  if (a.adiSoyadi) adiSoyadi = *a.adiSoyadi;
  if (a.vkn) vkn = *a.vkn;
  if (a.ibanNo) ibanNo = *a.ibanNo;
  // The persons are read from the database only when the caller brings none. Otherwise that list
  // would be replaced at once by the rows below.
  grupSec(a.grup, !a.kisiler.has_value());
  if (a.kisiler) {
    // The caller's persons as its own load read them.
    QList<Cakisma::Kisi> kisiler;
    for (const KisiSatiri& k : *a.kisiler) kisiler << Cakisma::KisiYap(k.no, donem_.Ay, k.tcKimlikNo, k.ad, k.soyad);
    yukleme_ = Numaralama::ListeYuklemesi::kimlikle(donem_.BordroDb, donem_.Ay, std::move(kisiler));
    // Tells CMD_HESAPLA_Click not to refill the list itself when numbers have moved, but to pass
    // the exception on to the caller.
    onAyarliKisiler_ = true;
    Sheet::UpdateBatch toplu(personel_);
    personel_.setMaxRows(0);
    for (const KisiSatiri& k : *a.kisiler) {
      const int r = personel_.appendRow();
      // The seven values follow the column order of the person grid, hidden columns included, and
      // the fourth ticks the person.
      personel_.setTexts(r, 1, {QString::number(k.no), k.adSoyad, k.gorev, QStringLiteral("1"), QString::number(k.ucretli),
                                QString::number(k.besSirketi), k.sendika});
    }
  }
}

// The new line has no item yet, so the totals need no recalculation.
void HarcamaTalimati::SatirEkle() { detay(sekme_).appendRow(); }

// A row number outside the sheet is ignored. The totals are added up again because the deleted
// line may have held an amount.
void HarcamaTalimati::SatirSil(int satir) {
  Sheet& s = detay(sekme_);
  if (s.maxRows() == 0 || satir < 1 || satir > s.maxRows()) return;
  s.deleteRows(satir);
  SatirToplamlariniHesapla(sekme_);
}

// Swaps the line with its neighbour and tells whether it moved; at the first or last line it
// returns false and changes nothing. The sums do not depend on the order, so they stay as they
// are.
bool HarcamaTalimati::SatirTasi(int satir, bool yukari) {
  Sheet& s = detay(sekme_);
  const int hedef = yukari ? satir - 1 : satir + 1;
  if (satir < 1 || satir > s.maxRows() || hedef < 1 || hedef > s.maxRows()) return false;
  s.swapRows(satir, hedef);
  return true;
}

void HarcamaTalimati::SekmeyiKaydet() {
  const QString klasor = KurumKlasoru(donem_.ProgramYolu, donem_.KurumNo);
  // The result of mkpath is not looked at: if the folder cannot be made, saving the file fails and
  // that raises the error.
  QDir().mkpath(klasor);
  const QString yol = SekmeDosyasi(donem_.ProgramYolu, donem_.KurumNo, sekme_);
  if (!mvx::grid::saveGridFile(detay(sekme_), yol))
    throw IsHatasi(QStringLiteral("%1 dosyası kaydedilemedi.").arg(QDir::toNativeSeparators(yol)),
                   QStringLiteral("Frm_Harcama_Talimati:CMD_KAYDET_Click"));
}

// Removes the stored layout before the grid is reset, so the standard lines also come back at the
// next opening. If the file cannot be deleted the exception leaves the grid as it was.
void HarcamaTalimati::StandartYukle() {
  const QString yol = SekmeDosyasi(donem_.ProgramYolu, donem_.KurumNo, sekme_);
  if (QFile::exists(yol) && !QFile::remove(yol))
    throw IsHatasi(QStringLiteral("%1 dosyası silinemedi.").arg(QDir::toNativeSeparators(yol)),
                   QStringLiteral("Frm_Harcama_Talimati:CMD_STANDART_YUKLE_Click"));
  StandartDuzen(sekme_, detay(sekme_));
  // The new lines have no amounts, so the totals of the calculation before are cleared with them.
  sekmeToplamlari_[size_t(sekme_)] = {};
}

// Stores the tax number in the month's constants and the four document grids in files. The name
// and the account number are not written here. The first file that fails ends the method with an
// exception; the tax number and the files before it are saved by then.
void HarcamaTalimati::BelgeBilgileriniKaydet() {
  donem_.BordroDb.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_VergiSicilNo = ? WHERE Sb_Ay = ?"),
                          {vkn.trimmed(), donem_.Ay});
  const QString klasor = KurumKlasoru(donem_.ProgramYolu, donem_.KurumNo);
  QDir().mkpath(klasor);
  // The suffixes must be the same as in belgeBilgileriniYukle, which looks for the files under
  // these names.
  const std::pair<Sheet*, const char*> izgaralar[] = {
      {&belgeBilgi_, "BELGE_BILGI"}, {&aciklama_, "ACIKLAMA"}, {&altTuru_, "ALT_TURU"}, {&onay_, "ONAY"}};
  for (const auto& [s, ek] : izgaralar) {
    const QString yol = BelgeDosyasi(donem_.ProgramYolu, donem_.KurumNo, QString::fromLatin1(ek));
    if (!mvx::grid::saveGridFile(*s, yol))
      throw IsHatasi(QStringLiteral("%1 dosyası kaydedilemedi.").arg(QDir::toNativeSeparators(yol)),
                     QStringLiteral("Frm_Harcama_Talimati:CMD_BELGE_BILGILERI_KAYDET_Click"));
  }
}

}  // namespace Harcama
