/*
 * Gathers and prints two lists of the ticked persons, the tax reductions or the extra
 * compensation, with Tur choosing the columns, the sources and the amount that decides whether a
 * person is listed. satirlariHazirla must run first: it reads the result tables, adds each
 * person's figures over the kinds selected and keeps them in satirlar_ under the person number.
 * The report from raporOlustur calculates nothing itself; for each grid row it looks the person up
 * there. A source that cannot be read adds a warning and the remaining ones are still gathered.
 */
#include "lists/IndirimListeleri.h"

#include "common/Okuyucular.h"
#include "deductions/ArTabloluListe.h"
#include "deductions/DigerKesintiListeleri.h"
#include "lists/ListeKaynaklari.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/SonucSatiri.h"

using mvx::grid::Sheet;
using mvx::liste::ListeIlerleme;

namespace IndirimListeleri {

namespace {

using TabloluListe::Sutun;
using TabloluListe::Tasarim;

// The result columns each source reads.
enum Maas { iOzelSigorta, iSakatlik, iIndirimToplami, iOhal };
// The order must stay that of enum Maas, since maasEkle indexes a row by it; a column added to
// only one of the two would shift amounts into the wrong figures without an error.
const QStringList& maasSutunlari() {
  static const QStringList l = {QStringLiteral("Per_OzelSigorta"), QStringLiteral("Per_Sakatlik"),
                                QStringLiteral("Per_AylikIndirimToplami"), QStringLiteral("Per_OHALtazminati")};
  return l;
}
enum EkDers { eOzelSigorta, eSakatlik, eYaslilik, eSaglik, eIssizlik };
// Same pairing with enum EkDers. These rows have another layout than the salary rows, so they
// cannot go through maasEkle.
const QStringList& ekdersSutunlari() {
  static const QStringList l = {QStringLiteral("OzelSigortaIndirimi"), QStringLiteral("SakatlikIndirimi"),
                                QStringLiteral("SGK_YaslilikPrimiKisi"), QStringLiteral("SGK_SaglikPrimiKisi"),
                                QStringLiteral("SGK_IssizlikKisi")};
  return l;
}

// Captions hold Turkish letters and are decoded as UTF-8, while field names are plain Latin-1.
// Without `toplam` the name of the total field stays empty.
Sutun indirimSutunu(const char* etiket, const char* baslik, const char* alan, int genislik, rpt::HAlign hiza,
                    const char* toplam = nullptr) {
  return {QString::fromUtf8(baslik), QString::fromLatin1(alan), genislik, hiza,
          toplam ? QString::fromLatin1(toplam) : QString(), QString::fromLatin1(etiket), false};
}

// Starts from the shared deduction design and overrides what differs. The field names set here
// must match those doldur writes; Field5 and Field9 carry different data in the two layouts.
Tasarim indirimTasarimi(Tur tur) {
  constexpr auto sag = rpt::HAlign::Right;
  constexpr auto orta = rpt::HAlign::Center;
  constexpr auto sol = rpt::HAlign::Left;
  Tasarim t = TabloluListe::KesintiTasarimi();
  t.kagit = rpt::A4;  // A4 unless the list's page settings name another paper
  t.sayfaAltligiAlanlari = {QStringLiteral("Field30"), QStringLiteral("Field35")};
  // Can be set once for both layouts because Field2 is the name column in each.
  t.icindekilerAlani = QStringLiteral("Field2");
  t.tarihAyirici = QStringLiteral("/");
  if (tur == Tur::VergiIndirimleri) {
    t.ad = QStringLiteral("ArVergiIndirimleri");
    t.baslik = QStringLiteral("VERGİ İNDİRİMLERİ LİSTESİ");
    t.aktarmaAdi = QStringLiteral("Vergi_Indirimleri_Listesi");
    t.grupSatirSayisi = 34;
    t.kenarlar = {750, 500, 1440, 0};
    t.sutunlar = {indirimSutunu("lblSrNo", "Sr. No.", "Field1", 550, orta),
                  indirimSutunu("lblVergiNo", "Vergi No", "txtPer_Say_No", 1300, orta),
                  indirimSutunu("lblAdSoyad", "Adı   Soyadı", "Field2", 2800, sol),
                  indirimSutunu("lblSgk", "SGK İndirimi", "FLD_SGK", 1300, sag, "FLD_SGK_TOP"),
                  indirimSutunu("lblSakatlik", "Sakatlık İndirimi", "Field5", 1300, sag, "Field19"),
                  indirimSutunu("lblOzelSigorta", "Özel Sigorta Miktarı", "Field9", 1300, sag, "Field18"),
                  indirimSutunu("lblToplam", "Toplam", "fldToplam", 1300, sag, "fldTToplam")};
  } else {
    t.ad = QStringLiteral("ArEkTazminatList");
    t.baslik = QStringLiteral("EK TAZMİNAT LİSTESİ");
    t.aktarmaAdi = QStringLiteral("Ek_Tazminat_Listesi");
    t.grupSatirSayisi = 35;
    t.kenarlar = {800, 800, 1440, 0};
    t.sutunlar = {indirimSutunu("lblSrNo", "Sr. No.", "Field1", 550, orta),
                  indirimSutunu("lblVergiNo", "Vergi Numarası", "txtPer_Say_No", 1300, orta),
                  indirimSutunu("lblAdSoyad", "Adı   Soyadı", "Field2", 2500, sol),
                  indirimSutunu("lblGorevi", "Görevi", "Field5", 1900, sol),
                  indirimSutunu("lblDerece", "Derece / Kademe", "Field36", 1100, orta),
                  indirimSutunu("lblTazminat", "Tazminat Tutarı", "Field9", 1300, sag, "Field18")};
  }
  return t;
}

// Keeps only a reference to the list, so the list must outlive the report.
class ArIndirimListesi : public ArTabloluListe {
 public:
  explicit ArIndirimListesi(const IndirimListesi& liste)
      : ArTabloluListe(indirimTasarimi(liste.tur()), liste.donem(), liste.personel(), liste.onaylar(),
                       IndirimListesi::sIsaret),
        liste_(liste) {}

 protected:
  // The person number is parsed from the grid text exactly as satirlariHazirla does it, otherwise
  // the lookup would miss. Returns false for a person with no gathered row, such as one whose
  // amount came out zero.
  bool doldur(int satir) override {
    using S = IndirimListesi;
    const Sheet& t = tablo();
    const Satir* s = liste_.satir(qint32(MGenel::NullToCurrency(t.text(satir, S::sNo)).wholePart()));
    if (!s) return false;
    // Numbered from basilanSayisi() and not from `satir`, so the numbers do not follow the grid's
    // row index.
    yaz(QStringLiteral("Field1"), QString::number(basilanSayisi() + 1));
    yaz(QStringLiteral("txtPer_Say_No"), t.text(satir, S::sVergiNo).trimmed());
    yaz(QStringLiteral("Field2"), t.text(satir, S::sAdSoyad).trimmed());
    if (liste_.tur() == Tur::VergiIndirimleri) {
      tutarYaz(QStringLiteral("FLD_SGK"), s->sgk);
      tutarYaz(QStringLiteral("Field5"), s->sakatlik);
      tutarYaz(QStringLiteral("Field9"), s->ozelSigorta);
      tutarYaz(QStringLiteral("fldToplam"), s->toplam());
    } else {
      yaz(QStringLiteral("Field5"), s->gorev);
      yaz(QStringLiteral("Field36"), s->derece + u'/' + s->kademe);
      tutarYaz(QStringLiteral("Field9"), s->tazminat);
    }
    return true;
  }

 private:
  const IndirimListesi& liste_;
};

// A column of the person's row as the lists print it: "0" prints empty.
QString kolonMetni(const SonucSatiri& g, const QString& sutun) {
  const QString m = mvx::common::degerMetni(g.deger(sutun)).trimmed();
  // Only the exact text "0" is blanked; a text such as "0,5" stays.
  return m == QLatin1String("0") ? QString() : m;
}

}  // namespace

QString ListeAdi(Tur tur) {
  return tur == Tur::VergiIndirimleri ? QStringLiteral("frmVergiIndirimleri") : QStringLiteral("frmEkTazminatListesi");
}

QString Baslik(Tur tur) {
  return tur == Tur::VergiIndirimleri ? QStringLiteral("VERGİ İNDİRİMLERİ LİSTESİ")
                                      : QStringLiteral("EK TAZMİNAT LİSTESİ (OLAĞAN ÜSTÜ HAL TAZMİNATI)");
}

IndirimListesi::IndirimListesi(Tur tur, const Donem& donem) : ListeMotoru(ListeAdi(tur), sIsaret), tur_(tur), donem_(donem) {}

IndirimListesi::~IndirimListesi() = default;

void IndirimListesi::personelleriOku() {
  // The loader is shared with KesintiListesi, so the column positions of both classes have to
  // agree; the build stops if the name or tick column moves in one of them.
  static_assert(int(sSoyadAd) == int(DigerListeler::KesintiListesi::sSoyadAd) && int(sIsaret) == int(DigerListeler::KesintiListesi::sIsaret));
  DigerListeler::KisiSecimiYukle(*this, donem_);
}

// The pointer leads into the hash, so it must not be kept across satirlariHazirla, which clears
// and refills it. Null means the person has no row.
const Satir* IndirimListesi::satir(qint32 kisiNo) const {
  const auto it = satirlar_.constFind(kisiNo);
  return it == satirlar_.cend() ? nullptr : &*it;
}

// Adds the amounts already rounded for printing, so the result agrees with the printed lines.
Para IndirimListesi::genelToplam() const {
  Para t;
  for (const Satir& s : satirlar_) t += tur_ == Tur::VergiIndirimleri ? s.toplam() : s.tazminat;
  return t;
}

// Starts from empty results, so a repeated run carries nothing over. The sources are read before
// the loop over persons, which then works on the tables in memory.
void IndirimListesi::satirlariHazirla(ListeIlerleme& ilerleme) {
  satirlar_.clear();
  uyarilar_.clear();
  const Kesintiler::KaynakSecimi& k = secenekler_;
  const bool vergi = tur_ == Tur::VergiIndirimleri;
  const int ay = donem_.Ay;
  Listeler::SonucTablosu maas, kistel, ekders;
  // When the read throws, the assignment does not happen: `hedef` stays as default-constructed and
  // the warning names the table.
  auto oku = [&](Listeler::SonucTablosu& hedef, const QString& tablo, const QList<int>& aylar, const QStringList& s) {
    try {
      hedef = Listeler::SonucTablosu(donem_.BordroDb, tablo, aylar, s);
    } catch (const std::exception& e) {
      uyarilar_ << Listeler::OkumaHatasi(tablo, e);
    }
  };
  // Difference periods lie in the same table as normal months, under month 12 + n. For month 3
  // with periods 1 and 2 the single read covers months 3, 13 and 14.
  QList<int> maasAylari;
  if (k.maas) maasAylari << ay;
  if (k.fark)
    for (int n : k.farkNolari) maasAylari << 12 + n;
  if (!maasAylari.isEmpty()) oku(maas, QStringLiteral("Personel_Aylik_Hesap"), maasAylari, maasSutunlari());
  if (k.kistel) oku(kistel, QStringLiteral("Personel_Kistel"), {ay}, maasSutunlari());
  if (vergi && k.ekders) oku(ekders, QStringLiteral("Ekders_Hesaplari"), {ay}, ekdersSutunlari());
  QHash<qint32, SonucSatiri> kisiler;
  // Only the compensation list prints post and grade, so the tax list skips this read. With
  // several rows for one person the first by rowid is kept.
  if (!vergi) {
    try {
      for (const SonucSatiri& g : SonucSatirlari(
               donem_.BordroDb, QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_Ay = ? ORDER BY rowid"), {ay}))
        if (const qint32 no = qint32(g.sayi(QStringLiteral("Per_Sira_No"))); !kisiler.contains(no)) kisiler.insert(no, g);
    } catch (const std::exception& e) {
      uyarilar_ << Listeler::OkumaHatasi(QStringLiteral("Personel_Genel"), e);
    }
  }
  // The grades the month was paid at, of the kinds listed.
  QHash<qint32, SonucSatiri> hesaplar;
  if (!vergi) {
    QList<int> farkAylari;
    if (k.fark)
      for (int n : k.farkNolari) farkAylari << 12 + n;
    try {
      hesaplar = Bordrolar::GostergeSatirlari(donem_.BordroDb, ay, k.maas, k.kistel, farkAylari);
    } catch (const std::exception& e) {
      uyarilar_ << Listeler::OkumaHatasi(QStringLiteral("Personel_Aylik_Hesap"), e);
    }
  }

  const QList<int> satirlar = secim().isaretliSatirlar();
  int sira = 0;
  for (int r : satirlar) {
    // Cancelling leaves satirlar_ with just the persons handled so far.
    if (ilerleme.iptalIstendi()) return;
    const QString no = personel().text(r, sNo), ad = personel().text(r, sAdSoyad);
    ++sira;
    // Progress counts every ticked person, also those dropped below as zero: the 5th of 20 reports
    // 0.25.
    ilerleme.kisi(ListeIlerleme::metin(int(satirlar.size()), sira, no, ad), double(sira) / satirlar.size());
    const qint32 n = qint32(MGenel::NullToCurrency(no).wholePart());
    Satir s;
    auto maasEkle = [&](const Para* m) {
      // A person may have no row in a given table; that kind then adds nothing.
      if (!m) return;
      s.ozelSigorta += m[iOzelSigorta];
      s.sakatlik += m[iSakatlik];
      // No column holds this share, so it is what remains of the reduction total: 1000 less 150
      // insurance and 250 disability gives 600.
      s.sgk += m[iIndirimToplami] - m[iOzelSigorta] - m[iSakatlik];
      s.tazminat += m[iOhal];
    };
    if (k.maas) maasEkle(maas.satir(n, ay));
    if (k.kistel) maasEkle(kistel.satir(n, ay));
    if (vergi && k.ekders)
      if (const Para* e = ekders.satir(n, ay)) {
        s.ozelSigorta += e[eOzelSigorta];
        s.sakatlik += e[eSakatlik];
        // The extra-lesson columns read hold no reduction total, so here the share is built up
        // from its three premiums.
        s.sgk += e[eYaslilik] + e[eSaglik] + e[eIssizlik];
      }
    if (k.fark)
      for (int f : k.farkNolari) maasEkle(maas.satir(n, 12 + f));
    // What is printed: amounts of two decimals, which the totals add.
    for (Para* p : {&s.ozelSigorta, &s.sakatlik, &s.sgk, &s.tazminat}) *p = p->roundHalfAwayFromZero(2);
    // Tested after rounding: a compensation of 0.004 has become 0.00 and the person is left out,
    // so no zero line is printed.
    if (vergi ? s.toplam().isZero() : s.tazminat.isZero()) continue;
    if (!vergi) {
      const SonucSatiri g = kisiler.value(n);
      s.gorev = kolonMetni(g, QStringLiteral("Per_Gorev"));
      const auto hesap = hesaplar.constFind(n);
      // A person without an indicator row is passed as nullopt, leaving the personnel row `g` as
      // the only data given.
      const Bordrolar::BasilanGostergeler bg = Bordrolar::Gostergeler(
          g, hesap == hesaplar.cend() ? std::nullopt : std::optional<SonucSatiri>(hesap.value()));
      if (bg.dereceli()) {
        s.derece = bg.derece;
        s.kademe = bg.kademe;
      }
    }
    // Keyed by person number, so a person ticked on two grid rows is held, and counted in
    // genelToplam, once.
    satirlar_.insert(n, s);
  }
}

std::unique_ptr<rpt::Report> IndirimListesi::raporOlustur(ListeIlerleme&) { return std::make_unique<ArIndirimListesi>(*this); }

}  // namespace IndirimListeleri
