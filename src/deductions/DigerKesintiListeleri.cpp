/*
 * Gathers the amounts of the ticked persons for five kinds of monthly deduction list and lays each
 * out as a table. The Tur given at construction selects the design, the source of the amounts, the
 * test for being listed and the fields printed. Data goes from the selection grid through
 * satirlariHazirla into satirlar_, keyed by person number, and the report's doldur looks each grid
 * row up there again. So the lines must be prepared before the report runs, and a person without
 * an entry is passed over. A field name in a design must match the name doldur writes for the same
 * Tur.
 */
#include "deductions/DigerKesintiListeleri.h"

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "deductions/ArTabloluListe.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/SonucSatiri.h"

using mvx::grid::Sheet;
using mvx::liste::ListeIlerleme;

namespace DigerListeler {

namespace {

using TabloluListe::Sutun;
using TabloluListe::Tasarim;
constexpr auto kSag = rpt::HAlign::Right;
constexpr auto kOrta = rpt::HAlign::Center;

// The result table of the normal month; the surety branch of satirlariHazirla reads its single row
// per person from here.
const QString kAylik = QStringLiteral("Personel_Aylik_Hesap");

// Builds a column with the arguments in the order they read best in the tables below: label name,
// heading, field, width. Sutun itself starts with the heading and keeps the label near the end, so
// the two orders must not be mixed up. Headings hold Turkish letters and are decoded as UTF-8,
// while the names are plain ASCII. A null toplam becomes an empty total name.
Sutun sutun(const char* etiket, const char* baslik, const char* alan, int genislik, rpt::HAlign hiza = rpt::HAlign::Left,
            const char* toplam = nullptr, bool sayi = false) {
  return {QString::fromUtf8(baslik), QString::fromLatin1(alan), genislik, hiza,
          toplam ? QString::fromLatin1(toplam) : QString(), QString::fromLatin1(etiket), sayi};
}

// Starts from the design shared by the deduction lists and overrides what differs, so a setting
// not touched in a case keeps the value of KesintiTasarimi.
Tasarim listeTasarimi(Tur tur) {
  Tasarim t = TabloluListe::KesintiTasarimi();
  // These three names hold for four of the lists; the sick-report case replaces them with its own
  // set further down.
  t.sayfaAltligiAlanlari = {QStringLiteral("Field30"), QStringLiteral("Field35"), QStringLiteral("Field38")};
  t.icindekilerAlani = QStringLiteral("Field2");
  switch (tur) {
    case Tur::Askerlik:
      t.ad = QStringLiteral("ArAskerlikList");
      t.baslik = QStringLiteral("ASKERLİK BORÇLANMA LİSTESİ");
      t.aktarmaAdi = QStringLiteral("Askerlik_Borclanma_Listesi");
      t.grupSatirSayisi = 34;
      t.kenarlar = {1440, 800, 1440, 0};
      t.tarihAyirici = QStringLiteral("/");
      t.sutunlar = {sutun("lblSrNo", "Sr. No.", "Field1", 600, kOrta),
                    sutun("lblAdSoyad", "Adı   Soyadı", "Field2", 3400),
                    sutun("lblSicilNo", "Emek. San. Sicil No", "Field5", 1800, kOrta),
                    sutun("lblAidat", "Askerlik Aidatı", "Field9", 1700, kSag, "Field18"),
                    sutun("lblVergiNo", "Vergi Numarası", "Field39", 1500, kOrta)};
      break;
    case Tur::Lojman:
      t.ad = QStringLiteral("ArKonutKesintiList");
      t.baslik = QStringLiteral("KONUT KİRA BEDELLERİ TAHSİLAT LİSTESİ");
      t.aktarmaAdi = QStringLiteral("Konut_Kesinti_Listesi");
      t.grupSatirSayisi = 35;
      t.kenarlar = {1000, 500, 1300, 0};
      t.kagitYaziciya = true;
      t.tarihAyirici = QStringLiteral("/ ");
      // Field names are reused with other meanings: Field39 is the net pay here but the tax number
      // in the military list. Check the matching case of doldur before moving or renaming a
      // column.
      t.sutunlar = {sutun("lblSrNo", "Sr. No.", "Field1", 500, kOrta),
                    sutun("lblAdSoyad", "Adı   Soyadı", "Field2", 2500),
                    sutun("lblGorevi", "Görevi", "Field5", 1700),
                    sutun("lblKira", "Aylık Kira Tutari", "Field9", 1250, kSag, "Field18"),
                    sutun("lblNet", "Maaş Bordrosu Elegeçen", "Field39", 1400, kSag),
                    sutun("lblMetrekare", "Metrekare", "Field40", 900, kSag),
                    sutun("lblBirim", "Birim M2 Tutarı", "Field41", 1100, kSag),
                    sutun("lblVergiNo", "Vergi No", "txtPer_Say_No", 1350, kOrta)};
      break;
    case Tur::Kefalet:
      t.ad = QStringLiteral("ArKefaletList");
      t.baslik = QStringLiteral("KEFALET LİSTESİ");
      t.aktarmaAdi = QStringLiteral("Kefalet_Listesi");
      t.grupSatirSayisi = 35;
      t.kenarlar = {1440, 500, 1440, 0};
      t.sutunlar = {sutun("lblSrNo", "Sr. No.", "Field1", 600, kOrta),
                    sutun("lblAdSoyad", "Adı   Soyadı", "Field2", 3600),
                    sutun("lblSicilNo", "Emek. San. Sicil No", "Field5", 1800, kOrta),
                    sutun("lblAidat", "Kefalet Aidatı", "Field9", 1700, kSag, "Field18"),
                    sutun("lblVergiNo", "Vergi No", "txtPer_Say_No", 1500, kOrta)};
      break;
    case Tur::OzelSigorta:
      t.ad = QStringLiteral("ArOzelSigortaList");
      t.baslik = QStringLiteral("SİGORTA İNDİRİMLERİ LİSTESİ");
      t.aktarmaAdi = QStringLiteral("Ozel_Sigorta_Listesi");
      t.grupSatirSayisi = 34;
      t.kenarlar = {1440, 800, 1440, 0};
      // Field18 totals the sum column fldToplam here, whereas in the other lists it totals Field9.
      // The pension and the private insurance therefore have totals of their own, fldTBes and
      // fldTSigorta.
      t.sutunlar = {sutun("lblSrNo", "Sr. No.", "Field1", 600, kOrta),
                    sutun("lblAdSoyad", "Adı   Soyadı", "Field2", 3000),
                    sutun("lblBes", "Bireysel Emeklilik", "Field5", 1450, kSag, "fldTBes"),
                    sutun("lblSigorta", "Özel Sigorta Miktarı", "Field9", 1450, kSag, "fldTSigorta"),
                    sutun("lblToplam", "Toplam", "fldToplam", 1450, kSag, "Field18"),
                    sutun("lblVergiNo", "Vergi No", "txtPer_Say_No", 2050, kOrta)};
      break;
    case Tur::Rapor:
      t.ad = QStringLiteral("ArRaporKesintiList");
      t.baslik = QStringLiteral("RAPOR KESİNTİSİ BORDROSU");
      t.aktarmaAdi = QStringLiteral("Rapor_Kesinti_Listesi");
      t.grupSatirSayisi = 36;
      t.kenarlar = {300, 0, 1440, 0};
      t.kagitYaziciya = true;
      t.kurumSaymanlikNo = false;
      t.toplamBasligi = QStringLiteral("TOPLAM");
      t.sutunBasligi = 620;
      t.yazi = 7;
      // A name of 31 capitals takes two lines of the name column at 6.5 points; 36 such lines
      // and the approvals still make a page.
      t.satirYuksekligi = 300;
      // The widths add up to 11640, against 9000 in the military list, so widening one column here
      // means narrowing another. Only the day column sets the last argument, sayi, because it
      // holds a whole count and not an amount.
      t.sutunlar = {sutun("lblSrNo", "Sr. No.", "Field1", 400, kOrta),
                    sutun("lblVergiNo", "Vergi Sicil No", "txtVergiNo", 1000, kOrta),
                    sutun("lblSaymanlikNo", "Saymanlık Kişi No", "txtSaymanlikNo", 850, kOrta),
                    sutun("lblAdSoyad", "Adı   Soyadı", "Field2", 1900),
                    sutun("lblOzelHizmet", "Özel Hiz. Tazminatı", "Field5", 880, kSag, "Field46"),
                    sutun("lblIsGuclugu", "İş Güçlüğü İş_Riski", "Field39", 880, kSag, "Field47"),
                    sutun("lblEgitim", "Eğitim Tazminatı", "Field40", 880, kSag, "Field48"),
                    sutun("lblTazminatlar", "Tazminatlar Toplamı", "Field41", 880, kSag, "Field49"),
                    sutun("lblGun", "Kes. Gün", "Field42", 450, kSag, "Field50", true),
                    sutun("lblKesintiliOzel", "Kesintili Öz. Hz.Tazm", "Field43", 880, kSag, "Field51"),
                    sutun("lblKesintiliIs", "Kesintili İş Riski", "Field44", 880, kSag, "Field52"),
                    sutun("lblKesintiliEgitim", "Kesintili Eğitim Taz.", "Field45", 880, kSag, "Field53"),
                    sutun("lblKesinti", "Kesinti Tutarı", "Field9", 880, kSag, "Field18")};
      // The assignment drops the common names, Field38 among them, and the loop then appends
      // Field54 to Field61, which makes ten names in all.
      t.sayfaAltligiAlanlari = {QStringLiteral("Field30"), QStringLiteral("Field35")};
      for (int i = 54; i <= 61; ++i) t.sayfaAltligiAlanlari << QStringLiteral("Field%1").arg(i);
      break;
  }
  return t;
}

// Prints one line per person from the lines the list has gathered. It keeps a reference to the
// list, not a copy, so the list must outlive the report and must not be prepared again while the
// report is running.
class ArDigerKesintiListesi : public ArTabloluListe {
 public:
  explicit ArDigerKesintiListesi(const KesintiListesi& liste)
      : ArTabloluListe(listeTasarimi(liste.tur()), liste.donem(), liste.personel(), liste.onaylar(),
                       KesintiListesi::sIsaret),
        liste_(liste) {}

 protected:
  // Fills the fields of one grid row, or returns false when the person has no gathered line, which
  // leaves that person off the page.
  bool doldur(int satir) override {
    using S = KesintiListesi;
    const Sheet& t = tablo();
    // The number is parsed from the grid text just as satirlariHazirla does it; both must give the
    // same key or the lookup finds nothing.
    const qint32 no = qint32(MGenel::NullToCurrency(t.text(satir, S::sNo)).wholePart());
    const Satir* s = liste_.satir(no);
    if (!s) return false;
    // Numbers follow the printed lines and not the grid: if persons 3, 7 and 9 are ticked and 7
    // has no amount, 3 and 9 are printed as 1 and 2.
    yaz(QStringLiteral("Field1"), QString::number(basilanSayisi() + 1));
    yaz(QStringLiteral("Field2"), t.text(satir, S::sAdSoyad));
    switch (liste_.tur()) {
      case Tur::Askerlik:
        yaz(QStringLiteral("Field5"), s->sicilNo);
        tutarYaz(QStringLiteral("Field9"), s->tutar);
        yaz(QStringLiteral("Field39"), t.text(satir, S::sVergiNo));
        break;
      case Tur::Lojman:
        yaz(QStringLiteral("Field5"), s->gorev);
        tutarYaz(QStringLiteral("Field9"), s->tutar);
        tutarYaz(QStringLiteral("Field39"), s->net);
        // An area of 0 is left blank instead of being printed as a zero. The Turkish locale writes
        // a decimal comma, so 85.5 appears as 85,5.
        yaz(QStringLiteral("Field40"), s->metrekare > 0 ? QLocale(QLocale::Turkish).toString(s->metrekare) : QString());
        // The unit price exists only when the area is above 0, so the optional has to be tested
        // before it is read.
        yaz(QStringLiteral("Field41"), s->birimFiyat ? MGenel::FormatAmount(QVariant::fromValue(*s->birimFiyat)) : QString());
        yaz(QStringLiteral("txtPer_Say_No"), t.text(satir, S::sVergiNo));
        break;
      case Tur::Kefalet:
        yaz(QStringLiteral("Field5"), s->sicilNo);
        tutarYaz(QStringLiteral("Field9"), s->tutar);
        yaz(QStringLiteral("txtPer_Say_No"), t.text(satir, S::sVergiNo));
        break;
      case Tur::OzelSigorta:
        // The second amount, the pension, goes to the first column and the private insurance to
        // Field9. Their sum is formed here because Satir does not store it: 150 and 100 print 250
        // in fldToplam.
        tutarYaz(QStringLiteral("Field5"), s->tutar2);
        tutarYaz(QStringLiteral("Field9"), s->tutar);
        tutarYaz(QStringLiteral("fldToplam"), s->tutar + s->tutar2);
        yaz(QStringLiteral("txtPer_Say_No"), t.text(satir, S::sVergiNo));
        break;
      case Tur::Rapor: {
        const RaporKesintisi::Satir& r = s->rapor;
        yaz(QStringLiteral("txtVergiNo"), t.text(satir, S::sVergiNo).trimmed());
        yaz(QStringLiteral("txtSaymanlikNo"), t.text(satir, S::sSaymanlikNo).trimmed());
        // The allowance fields are emptied first and filled only when sozlesmeli is not set, so a
        // row with that flag shows blanks there instead of zeros. The days and the deduction below
        // are written in both cases.
        for (const char* alan : {"Field39", "Field40", "Field5", "Field41", "Field43", "Field44", "Field45"})
          yaz(QString::fromLatin1(alan), QString());
        if (!r.sozlesmeli) {
          tutarYaz(QStringLiteral("Field5"), r.ozelHizmet);
          tutarYaz(QStringLiteral("Field39"), r.isGuclugu);
          tutarYaz(QStringLiteral("Field40"), r.egitim);
          tutarYaz(QStringLiteral("Field41"), r.tazminatToplami());
          tutarYaz(QStringLiteral("Field43"), r.odenenOzelHizmet);
          tutarYaz(QStringLiteral("Field44"), r.odenenIsGuclugu);
          tutarYaz(QStringLiteral("Field45"), r.odenenEgitim);
        }
        yaz(QStringLiteral("Field42"), QString::number(r.gun));
        tutarYaz(QStringLiteral("Field9"), r.kesinti);
        break;
      }
    }
    return true;
  }

 private:
  const KesintiListesi& liste_;
};

}  // namespace

// The constructor hands this name to ListeMotoru, so changing one detaches the list from the
// settings and approvals kept under it.
QString ListeAdi(Tur tur) {
  switch (tur) {
    case Tur::Askerlik: return QStringLiteral("frmAskerlikKesintiListesi");
    case Tur::Lojman: return QStringLiteral("frmLojmanKesintiListesi");
    case Tur::Kefalet: return QStringLiteral("frmKefaletListesi");
    case Tur::OzelSigorta: return QStringLiteral("frmSigortaIndirimleriListesi");
    case Tur::Rapor: return QStringLiteral("frmRaporKesintiListesi");
  }
  return {};
}

// The caption on the form is separate from the title printed by listeTasarimi; the military list,
// for one, words the two differently.
QString Baslik(Tur tur) {
  switch (tur) {
    case Tur::Askerlik: return QStringLiteral("ASKERLİK KESİNTİ LİSTESİ");
    case Tur::Lojman: return QStringLiteral("LOJMAN KESİNTİ LİSTESİ");
    case Tur::Kefalet: return QStringLiteral("KEFALET LİSTESİ");
    case Tur::OzelSigorta: return QStringLiteral("SİGORTA İNDİRİMLERİ LİSTESİ (BİREYSEL EMEKLİLİK/ÖZEL SİGORTA)");
    case Tur::Rapor: return QStringLiteral("RAPOR  KESİNTİ LİSTESİ");
  }
  return {};
}

// The base is built before the members, so ListeAdi has to take the parameter and not tur_. The
// period is stored as the list's own copy.
KesintiListesi::KesintiListesi(Tur tur, const Donem& donem) : ListeMotoru(ListeAdi(tur), sIsaret), tur_(tur), donem_(donem) {}
KesintiListesi::~KesintiListesi() = default;

// The selection grid of a deduction or relief list: the month's persons in number order.
void KisiSecimiYukle(mvx::liste::ListeMotoru& motor, const Donem& donem) {
  Sheet& t = motor.personel();
  // Stays alive until the function returns, so the headings and all the rows are filled within one
  // batch.
  Sheet::UpdateBatch toplu(t);
  // The headings stand in the order of the Sutunlar enum, from sNo = 1 to sSoyadAd = 7. The grid
  // must be set up before the first row is added.
  Bordrolar::SecimTablosuHazirla(t,
                                 {QStringLiteral("No"), QStringLiteral("Personel Adı Soyadı"), QStringLiteral("Görevi"),
                                  QStringLiteral("Seç"), QStringLiteral("Saymanlık No"), QStringLiteral("Vergi No"),
                                  QStringLiteral("soyadi adi")},
                                 KesintiListesi::sIsaret, {KesintiListesi::sNo});
  t.setColHidden(KesintiListesi::sSoyadAd, true);
  for (mvx::db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Saymanlik_Personel_Karti, Per_Vergi_No "
                          "FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
           {donem.Ay});
       c.next();) {
    const int r = motor.secim().satirEkle();
    const QString ad = MGenel::NullToTrimmedString(c.value(1)), soyad = MGenel::NullToTrimmedString(c.value(2));
    // Each call fills neighbouring columns from the given one. The texts are split in two so that
    // the tick column sIsaret, which lies between them, keeps the state satirEkle gave it.
    t.setTexts(r, KesintiListesi::sNo,
               {QString::number(MGenel::NullToCurrency(c.value(0)).wholePart()), ad + u' ' + soyad,
                MGenel::NullToTrimmedString(c.value(3))});
    t.setTexts(r, KesintiListesi::sSaymanlikNo,
               {MGenel::NullToTrimmedString(c.value(4)), MGenel::NullToTrimmedString(c.value(5)), soyad + u' ' + ad});
  }
}

void KesintiListesi::personelleriOku() { KisiSecimiYukle(*this, donem_); }

// The pointer leads into satirlar_ and holds only until the next satirlariHazirla, which clears
// the hash.
const Satir* KesintiListesi::satir(qint32 kisiNo) const {
  const auto it = satirlar_.constFind(kisiNo);
  return it == satirlar_.cend() ? nullptr : &*it;
}

Para KesintiListesi::genelToplam() const {
  Para t;
  for (const Satir& s : satirlar_) {
    switch (tur_) {
      case Tur::OzelSigorta: t += (s.tutar + s.tutar2).roundHalfAwayFromZero(2); break;
      case Tur::Rapor: t += s.rapor.kesinti.roundHalfAwayFromZero(2); break;
      default: t += s.tutar.roundHalfAwayFromZero(2);
    }
  }
  return t;
}

// Rebuilds satirlar_ and hatalar_ from nothing for the ticked persons, so a second run with other
// choices keeps nothing of the first.
void KesintiListesi::satirlariHazirla(ListeIlerleme& ilerleme) {
  satirlar_.clear();
  hatalar_.clear();
  const Kesintiler::Kaynaklar kaynaklar(donem_);
  // Built only for the sick-report list, under the same condition as the branch that dereferences
  // it below. What it could not read while being set up comes first among the errors.
  std::optional<RaporKesintisi::Hesaplayici> rapor;
  if (tur_ == Tur::Rapor) {
    rapor.emplace(donem_);
    hatalar_ << rapor->hatalar();
  }
  // The person's own row of the list month (duty, area and rent of the housing, registry number).
  QHash<qint32, SonucSatiri> kisiler;
  // Rows come in rowid order and insert overwrites, so if a number occurs twice in the month the
  // later row counts.
  if (tur_ == Tur::Lojman || tur_ == Tur::Askerlik || tur_ == Tur::Kefalet)
    for (const SonucSatiri& g : SonucSatirlari(donem_.BordroDb,
                                               QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_Ay = ? ORDER BY rowid"),
                                               {donem_.Ay}))
      kisiler.insert(qint32(g.sayi(QStringLiteral("Per_Sira_No"))), g);

  const QList<int> satirlar = secim().isaretliSatirlar();
  int sira = 0;
  for (int r : satirlar) {
    // A cancelled run keeps the lines gathered so far; the persons after that point have none.
    if (ilerleme.iptalIstendi()) return;
    const QString no = personel().text(r, sNo), ad = personel().text(r, sAdSoyad);
    ++sira;
    // The share done counts the current person, so the third of 12 reports 0.25. The size cannot
    // be zero inside the loop.
    ilerleme.kisi(ListeIlerleme::metin(int(satirlar.size()), sira, no, ad), double(sira) / satirlar.size());
    const qint32 kisiNo = qint32(MGenel::NullToCurrency(no).wholePart());
    // Errors are caught person by person: the message is added to hatalar_ with number and name,
    // and the next person follows. Since the insert is the last step, a person who failed leaves
    // no half-filled line.
    try {
      Satir s;
      // For the insurance and sick-report lists kisiler is empty and this is a default row; doldur
      // prints nothing taken from it in those lists.
      const SonucSatiri g = kisiler.value(kisiNo);
      const QString sicil = g.metin(QStringLiteral("Per_Emekli_Sicil_No"));
      s.sicilNo = sicil == QLatin1String("0") ? QString() : sicil;
      bool listelenir = false;
      switch (tur_) {
        case Tur::Askerlik: {
          s.tutar = kaynaklar.satirlar(kisiNo, secenekler_).topla(QStringLiteral("Per_AskerlikBorcu"));
          // Tests for not zero, so a negative sum over the chosen runs, such as a net refund, is
          // still listed.
          listelenir = !s.tutar.isZero();
          break;
        }
        case Tur::Lojman: {
          const Kesintiler::KaynakSatirlari k = kaynaklar.satirlar(kisiNo, secenekler_);
          s.tutar = k.topla(QStringLiteral("Per_LojmanKesintisi"));
          // Taken from the same rows as the rent, so the net pay follows the chosen runs too:
          // income of 30000 less deductions of 8000 gives 22000.
          s.net = k.topla(QStringLiteral("Per_GELIRLERTOPLAMI")) - k.topla(QStringLiteral("Per_KESINTILERTOPLAMI"));
          s.gorev = g.metin(QStringLiteral("Per_Gorev"));
          // The area also guards the division: at 0 the unit price stays empty. A rent of 2400 for
          // 80 square metres gives 30.
          s.metrekare = MGenel::NullToCurrency(g.deger(QStringLiteral("Per_LojmanM2"))).toDouble();
          // The engine deducts Per_Lojman_Kes whole as the month's rent: its price per square metre.
          if (s.metrekare > 0)
            s.birimFiyat = Para::fromDoubleBankers(g.tutar(QStringLiteral("Per_Lojman_Kes")).toDouble() / s.metrekare);
          // The amount really deducted in the chosen runs decides, not Per_Lojman_Kes, which
          // serves only for the unit price.
          listelenir = !s.tutar.isZero();
          break;
        }
        case Tur::Kefalet: {
          // Without a result row for the month the amount stays zero and the person is not listed.
          // Unlike the military and housing lists, this one also leaves out negative amounts.
          if (const auto r = kaynaklar.sonucSatiri(kAylik, kisiNo, donem_.Ay)) s.tutar = r->tutar(QStringLiteral("Per_Kefalet"));
          listelenir = s.tutar > Para();
          break;
        }
        case Tur::OzelSigorta: {
          const Kesintiler::KaynakSatirlari k = kaynaklar.satirlar(kisiNo, secenekler_);
          s.tutar = k.topla(QStringLiteral("Per_OzelSigorta"));
          s.tutar2 = k.topla(QStringLiteral("Per_Bireysel_Emeklilik"));
          // The two parts are judged together, so 50 and -50 cancel out and the person is left
          // off, while either part alone is enough to be listed.
          listelenir = !(s.tutar + s.tutar2).isZero();
          break;
        }
        case Tur::Rapor: {
          // An empty result means the person has no sick-report line; otherwise the whole computed
          // row is kept and listed, without a further test of its amount.
          if (const std::optional<RaporKesintisi::Satir> r = rapor->hesapla(kisiNo)) {
            s.rapor = *r;
            listelenir = true;
          }
          break;
        }
      }
      if (listelenir) satirlar_.insert(kisiNo, s);
    } catch (const std::exception& e) {
      hatalar_ << QStringLiteral("%1 - %2: %3").arg(no, ad, HataMetni(e));
    }
  }
}

// The report reads this list by reference while it runs. The progress display gets the number and
// name columns of the personnel grid, which is the table this report walks through.
std::unique_ptr<rpt::Report> KesintiListesi::raporOlustur(ListeIlerleme& ilerleme) {
  auto r = std::make_unique<ArDigerKesintiListesi>(*this);
  r->setIlerleme(&ilerleme, sNo, sAdSoyad);
  return r;
}

}  // namespace DigerListeler
