// The three layouts of the transfer notice: ArPersonelNakilBildirimi ("Nakil Bildirimi"),
// ArPersonelNakilBildirimiYY ("Nakil Bildirimi 2") and ArPersonelNakilBildirimiY ("Muhasebe
// Yönet. Uygun"). One page each, every field in the page header, laid out as a ruled form of
// captions and values from one table of rows per layout; four approval blocks at the foot.

#include <QFontMetrics>

#include "bulk/NakilBildirimi.h"
#include "common/ListeIlerleme.h"
#include "common/ListeYazdirma.h"
#include "common/Okuyucular.h"
#include "deductions/ArIcraNafakaListeleri.h"
#include "deductions/IcraNafakaListeleri.h"
#include "engine/KesintiSabitleri.h"
#include "reporting/ArDigerListelerBos.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace NakilBildirimi {

namespace {

// The form divides this width in two for pairs (5250 each) and in four for the approval blocks
// (2625 each), so a new width must still divide cleanly by four.
constexpr int kGenislik = 10500;   // the form's width on A4 with margins 1000 / 100
constexpr int kBaslikGen = 4300;   // caption cell of a full row
// A half row is 5250 wide, so with this caption the value cell beside it gets 2650.
constexpr int kCiftBaslik = 2600;  // caption cells of a row of two pairs
// The least row height. It equals the height of a single text line below, 230 + 55, so one-line
// rows and section headings come out equally tall.
constexpr int kSatir = 285;

// One caption with its value. The field ad becomes the name of the value's text control and also
// the key its text is stored under, so it must be unique within a layout; a repeated name would
// overwrite the earlier value. When baslikAdi is empty, the caption control is named "lbl_" plus
// ad.
struct Hucre {
  QString baslik, ad, deger;
  QString baslikAdi;  // name of the caption control (when the run sets it)
};
// The kind decides how the cells are read. Baslik and Tek take cell 0 without a check, so the list
// must not be empty. Cift loops over its cells at half-width steps, so a third one would start at
// the right edge of the form.
struct Satir {
  enum class Tur { Baslik, Tek, Cift } tur;
  QList<Hucre> hucreler;  // Baslik: one (its caption); Tek: one; Cift: two
};

// Lays the rows out as controls in the constructor but only keeps their texts there, in two maps.
// The texts reach the controls in reportStart, when the report runs.
class ArNakil : public rpt::Report {
 public:
  // Places everything from top to bottom with a running y. Each row moves y on by its own height,
  // so the footnote, the approval blocks and the section height all follow from the rows passed
  // in.
  ArNakil(const QString& ad, const QString& baslik, const QList<Satir>& satirlar, const Belge& b,
          const std::array<QString, 4>& onayBasliklari)
      : rpt::Report(ad) {
    title = baslik;
    page().paperSize = rpt::A4;
    page().margins = {1000, 100, 500, 0};
    Active_Report_Ayar::AR_SetupViewer(*this);
    rpt::Section& s = pageHeader();
    const rpt::TextStyle baslikYazi{.size = 8, .bold = true, .vAlign = rpt::VAlign::Middle, .wordWrap = true, .framed = true};
    const rpt::TextStyle degerYazi{.size = 9, .wordWrap = true, .framed = true};
    const rpt::TextStyle bolum{.size = 9, .bold = true, .hAlign = rpt::HAlign::Center, .framed = true};
    s.addLabel(QStringLiteral("lblBaslik"), {0, 0, kGenislik, 380}, QStringLiteral("PERSONEL NAKİL BİLDİRİMİ"),
               {.size = 13, .bold = true, .hAlign = rpt::HAlign::Center});
    int y = 500;
    // Estimates the height of a row from character counts, not from measured text: 80 units a
    // character for captions, 95 for values. In a full row the caption cell holds 4300 / 80 = 53
    // characters and the value cell 6200 / 95 = 65. The 75-character foreign language caption of
    // the first layout therefore needs two lines, and the row becomes 2 * 230 + 55 = 515 high.
    auto yukseklik = [&](const QString& baslik, int genislik, const QString& deger, int degerGen) {
      // Long captions and values wrap onto a second line.
      const int kapasite = genislik / 80, degerKapasite = degerGen / 95;
      // Both divisions round up, so one character over the capacity already counts as another
      // line. Empty text gives 0 lines and is lifted to 1 by the outer maximum, and the inner
      // maximum keeps a very narrow cell from dividing by zero.
      const int satir = std::max({1, int((baslik.size() + kapasite - 1) / std::max(1, kapasite)),
                                  int((deger.size() + degerKapasite - 1) / std::max(1, degerKapasite))});
      // Growth stops at three lines, which is 745; longer text gets no more room than that.
      return std::max(kSatir, std::min(satir, 3) * 230 + 55);
    };
    for (const Satir& r : satirlar) {
      if (r.tur == Satir::Tur::Baslik) {
        // A heading without a name of its own is named after its y position. Since y grows with
        // each row, two headings of one form can't get the same name.
        s.addLabel(r.hucreler[0].baslikAdi.isEmpty() ? QStringLiteral("lblBolum%1").arg(y) : r.hucreler[0].baslikAdi,
                   {0, y, kGenislik, kSatir}, r.hucreler[0].baslik, bolum);
        y += kSatir;
        continue;
      }
      if (r.tur == Satir::Tur::Tek) {
        const Hucre& h = r.hucreler[0];
        // The longer of caption and value decides the height, and both cells get it, so their
        // frames close on the same line.
        const int boy = yukseklik(h.baslik, kBaslikGen, h.deger, kGenislik - kBaslikGen);
        s.addLabel(h.baslikAdi.isEmpty() ? QStringLiteral("lbl_%1").arg(h.ad) : h.baslikAdi, {0, y, kBaslikGen, boy}, h.baslik,
                   baslikYazi);
        s.addText(h.ad, {kBaslikGen, y, kGenislik - kBaslikGen, boy}, degerYazi);
        // The text is held back here and put into the control by reportStart.
        degerler_.insert(h.ad, h.deger);
        y += boy;
        continue;
      }
      const int degerGen = kGenislik / 2 - kCiftBaslik;
      int boy = kSatir;
      // The tallest of the cells sets the height for the whole row. The cells are narrow here: a
      // caption fits 2600 / 80 = 32 characters on a line and a value 2650 / 95 = 27.
      for (const Hucre& h : r.hucreler) boy = std::max(boy, yukseklik(h.baslik, kCiftBaslik, h.deger, degerGen));
      for (int i = 0; i < r.hucreler.size(); ++i) {
        const Hucre& h = r.hucreler[i];
        // Gives 0 for the first pair and 5250 for the second.
        const int x = i * kGenislik / 2;
        s.addLabel(h.baslikAdi.isEmpty() ? QStringLiteral("lbl_%1").arg(h.ad) : h.baslikAdi, {x, y, kCiftBaslik, boy}, h.baslik,
                   baslikYazi);
        s.addText(h.ad, {x + kCiftBaslik, y, degerGen, boy}, degerYazi);
        degerler_.insert(h.ad, h.deger);
      }
      y += boy;
    }
    // The footnote and the four approval blocks.
    y += 150;
    // The footnote has a fixed height of 520, whatever its length, unlike the rows above.
    s.addText(QStringLiteral("txtDipNot"), {0, y, kGenislik, 520}, {.size = 8.5, .vAlign = rpt::VAlign::Top, .wordWrap = true});
    // The footnote comes straight from the boxes of the document, not from the row table, so each
    // layout prints it without listing it.
    degerler_.insert(QStringLiteral("txtDipNot"), b.kutular.value(QStringLiteral("txtDipNot")).trimmed());
    y += 620;
    // One line for each approval block from left to right, holding the control names of its
    // caption, name and title. The order must match onayBasliklari and the approval numbers 1 to 4
    // read below, because only the index ties them together.
    static const char* adlar[4][3] = {{"Label4", "LblMutemetAdiSoyadi", "LblMutemetUnvani"},
                                      {"Label7", "LblTahakkukAmiri", "LblTahakkukAmiriUnvani"},
                                      {"Label5", "lblItaAmiriAdi", "lblItaAmiriUnvani"},
                                      {"Label8", "lblSaymanAdi", "lblSaymanUnvani"}};
    const int blok = kGenislik / 4;
    for (int i = 0; i < 4; ++i) {
      const rpt::TextStyle orta{.size = 8, .hAlign = rpt::HAlign::Center, .wordWrap = true};
      s.addLabel(QString::fromLatin1(adlar[i][0]), {i * blok, y, blok, 270}, onayBasliklari[size_t(i)],
                 {.size = 8, .bold = true, .hAlign = rpt::HAlign::Center, .wordWrap = true});
      s.addText(QString::fromLatin1(adlar[i][1]), {i * blok, y + 300, blok, 255}, orta);
      s.addText(QString::fromLatin1(adlar[i][2]), {i * blok, y + 560, blok, 255}, orta);
      for (int satir = 1; satir <= 3; ++satir) {
        // Approval blocks and lines are numbered from 1, the arrays here from 0, hence i + 1 and
        // satir - 1.
        const QString t = b.onaylar.satir(i + 1, satir);
        if (satir == 1 && t.isEmpty()) continue;  // the designed caption stays
        // Empty second and third lines are stored too, so a missing name or title prints as blank.
        // Only the first line has a designed text to fall back on.
        onaylar_.insert(QString::fromLatin1(adlar[i][satir - 1]), t);
      }
    }
    // The title line of the approval blocks ends at y + 815, which leaves 85 units below it. The
    // section has to cover this, since the whole form sits in the page header.
    s.height = y + 900;
    // There is no data source; the single record comes from fetchData.
    setDataMode(rpt::DataMode::Unbound);
  }

 protected:
  // Fills the controls by name. Each key was stored next to the control created under the same
  // name, so a control renamed in only one of the two places would no longer be found. Clearing
  // sayfa_ lets a repeated run deliver its record again.
  void reportStart() override {
    SayfaAyarlariniUygula(*this);
    for (auto it = degerler_.begin(); it != degerler_.end(); ++it) ctl(it.key()).text = it.value();
    for (auto it = onaylar_.begin(); it != onaylar_.end(); ++it) ctl(it.key()).text = it.value();
    sayfa_ = false;
  }
  // Reports one record and then the end: eof is false on the first call after reportStart and true
  // from the second on. That one record carries no fields; it is there so that the page with its
  // header gets printed.
  void fetchData(bool& eof) override {
    eof = sayfa_;
    sayfa_ = true;
  }
  void reportEnd() override { Active_Report_Ayar::AR_MarkFinished(*this); }
  void toolbarClick(rpt::Tool& tool) override {
    Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("Personel_Nakil_Bildirimi"));
  }

 private:
  // Control name to text, filled by the constructor and read by reportStart. The approval texts
  // are kept apart from the row values and the footnote.
  QMap<QString, QString> degerler_, onaylar_;
  // True once the single record has been handed out.
  bool sayfa_ = false;
};

// The boxes hold amounts as text. Going through the currency type gives each printed amount the
// same format, however it was typed.
QString tutar(const QString& kutu) { return MGenel::FormatAmount(MGenel::NullToCurrency(kutu).toDouble()); }

}  // namespace

// Turns the boxes of the document into a list of rows and hands it to ArNakil. The first layout
// has its own list and returns early. The other two share the second list, with yy choosing where
// they differ. A type that is neither NakilBildirimi nor NakilBildirimi2 gets the
// ArPersonelNakilBildirimiY layout.
std::unique_ptr<rpt::Report> NakilLayout(ListeTipi tip, const Belge& b) {
  const Kutular& k = b.kutular;
  // Reads a box by name and trims it. A name not in the map gives empty text, so a misspelt box
  // name prints a blank cell instead of failing.
  auto v = [&](const char* kutu) { return k.value(QString::fromLatin1(kutu)).trimmed(); };
  auto tek = [](const QString& baslik, const char* ad, const QString& deger, const QString& baslikAdi = {}) {
    return Satir{Satir::Tur::Tek, {Hucre{baslik, QString::fromLatin1(ad), deger, baslikAdi}}};
  };
  // Only the first cell can get a named caption, so the registry number has to be passed as the
  // first pair of its row. The names are compared with qstrcmp because they are plain character
  // pointers, where == would compare addresses.
  auto cift = [](const QString& b1, const char* a1, const QString& d1, const QString& b2, const char* a2, const QString& d2) {
    // The registry-number caption changes with the number printed.
    const QString ilkBaslik = qstrcmp(a1, "TxtKurumSicilNo") == 0 ? QStringLiteral("txtBaslikSicilNo") : QString();
    return Satir{Satir::Tur::Cift, {Hucre{b1, QString::fromLatin1(a1), d1, ilkBaslik}, Hucre{b2, QString::fromLatin1(a2), d2, {}}}};
  };
  auto bolum = [](const QString& baslik) { return Satir{Satir::Tur::Baslik, {Hucre{baslik, {}, {}, {}}}}; };

  // A filled Mebsis box takes precedence over the institution's registry number. Caption and value
  // are chosen by the same flag, so they can't disagree.
  const bool mebsis = !v("txt_Mebsis").isEmpty();
  const QString sicilBaslik = mebsis ? QStringLiteral("Mebsis No :") : QStringLiteral("Kurum Sicil No :");
  const QString sicil = mebsis ? v("txt_Mebsis") : v("Txt_Sicil_No_Kurum");
  // The old workplace is composed from the institution's own record, as name, space, province,
  // slash, district, and not read from a box.
  const QString eskiYer = b.kurumAdi + u' ' + b.kurum.il + u'/' + b.kurum.ilce;
  // Printed in place of seniority and tax base when say2000i is set. The NakilBildirimi2 layout
  // ignores that flag and prints the figures themselves.
  const QString kbs = QStringLiteral("Muhasebe KBS sisteminde kayıtlı");
  const QString matrah = tutar(v("Txt_Vergi_Toplami"));
  // Name and deduction share one cell here, the amount in brackets. Only the second row list uses
  // it; the first prints the union's name and number as a pair.
  const QString sendika = v("txtSendikaAdi") + QStringLiteral(" (") + tutar(v("txtSendikaTutari")) + u')';

  // The special expense block belongs to the years before kAgiKalkisYili. For later years it still
  // appears when at least one of its four amounts is not zero, and then all four are printed. The
  // test depends on b.yil, which Yazdir sets before calling.
  bool ogiVar = b.yil < Hesaplama::kAgiKalkisYili;
  for (const char* kutu : {"txtOgiMatrah", "txtOgiHarcama", "txtOgiAldigi", "txtOgiToplam"})
    ogiVar = ogiVar || !MGenel::NullToCurrency(v(kutu)).isZero();

  QList<Satir> r;
  if (tip == ListeTipi::NakilBildirimi) {
    r << tek(QStringLiteral("KURUM ADI :"), "fldKurumAdi", v("txtKurumAdi"));
    r << tek(QStringLiteral("Adı Soyadı"), "TxtAdiSoyadi", v("txt_Adi_Soyadi"));
    r << bolum(QStringLiteral("Sicil Numaraları"));
    // The control name TxtKurumSicilNo is what makes cift name the caption control
    // txtBaslikSicilNo; renaming it here would lose that.
    r << cift(sicilBaslik, "TxtKurumSicilNo", sicil, QStringLiteral("Emekli Sicil No :"), "TxtEmekli", v("Txt_Sicil_No_Emekli"));
    r << cift(QStringLiteral("İlksan No :"), "TxtIlksan", v("txt_ilksan"), QStringLiteral("T.C. Kimlik No :"), "txtTCKimlikNo",
              v("txtKimlikNo"));
    r << cift(QStringLiteral("Vergi Kimlik No :"), "txtVergiKimlikNo", v("txtVergiNo"), QStringLiteral("Saymanlık No :"),
              "txtSaymanlikNo", v("txtSaymanlikNo"));
    r << bolum(QStringLiteral("Memuriyeti"));
    // The brackets are part of the printed text, so an empty box shows as "()". The other two
    // layouts print the duties without them.
    r << cift(QStringLiteral("Eski :"), "txtEskiGorevi", u'(' + v("txtEskiGorevi") + u')', QStringLiteral("Yeni :"),
              "txtYeniGorevi", u'(' + v("txtYeniGorevi") + u')');
    r << cift(QStringLiteral("Eski Görev Yeri :"), "txtEskiGorevYeri", eskiYer, QStringLiteral("Yeni Görev Yeri :"),
              "txtYeniGorevYeri", v("txtYeniGorevYeri"));
    r << bolum(QStringLiteral("Maaşa Esas          Derece ve Kademe"));
    r << cift(QStringLiteral("Eski Derece/Kademe :"), "TxtDereceKademe", v("Txt_DereceKademe_Eski"), QStringLiteral("Aldığı Tarih :"),
              "txtEskiTerfiTarihi", v("txtEskiTerfiTarihi"));
    r << cift(QStringLiteral("Yeni Derece/Kademe :"), "TxtDereceKademe2", v("Txt_DereceKademe_Yeni"), QStringLiteral("Tarih :"),
              "txtYeniTerfiTarihi", v("Txt_Terfi_Tarihi"));
    r << bolum(QStringLiteral("Emekliliğe Esas          Derece ve Kademesi"));
    r << cift(QStringLiteral("Eski Derece/Kademe :"), "TxtEDereceKademe", v("Txt_EDereceKademe_Eski"), QStringLiteral("Aldığı Tarih :"),
              "txtEEskiTerfiTarihi", v("txtEEskiTerfiTarihi"));
    r << cift(QStringLiteral("Yeni Derece/Kademe :"), "TxtEDereceKademe2", v("Txt_EDereceKademe_Yeni"), QStringLiteral("Tarih :"),
              "txtEYeniTerfiTarihi", v("Txt_ETerfi_Tarihi"));
    r << bolum(QStringLiteral("Atama Bilgileri"));
    r << cift(QStringLiteral("Atama Tarihi :"), "txtAtamaTarihi", v("Txt_Atama_Tarihi"), QStringLiteral("Tebliğ Tarihi :"),
              "txtTebligTarihi", v("Txt_Teblig_Tarihi"));
    r << cift(QStringLiteral("Ayrılış Tarihi :"), "txtAyrisTarihi", v("Txt_Memuriyet_Ayrilis_Tarihi"), QStringLiteral("Nakil Belge No :"),
              "txtNakilBelgeNo", v("txtNakilBelgeNo"));
    r << tek(QStringLiteral("Yeni Görev Yer. Aylığa Hak Kazan. Tar."), "txtMaasTarihi", v("Txt_Aylik_Hak_Tarihi"));
    r << bolum(QStringLiteral("Kıdem Aylığına Esas Hizmet Bilgileri"));
    // With say2000i the notice text takes the cell for the years and the indicator stays blank,
    // but the pair keeps its place. The text has 31 characters against 27 on a line, so the row
    // grows to two lines, 515 high.
    r << cift(QStringLiteral("Kıdem Yılı :"), "txtKidemYili", b.say2000i ? kbs : v("Txt_Hizmet_Suresi"),
              QStringLiteral("Kıdem Göstergesi :"), "txtKidemGostergesi", b.say2000i ? QString() : v("Txt_Kidem_Gosterge"));
    r << tek(QStringLiteral("Kıdeme Esas Başlama Tarihi :"), "txtKidemeEsasBaslamaTarihi", v("Txt_Kideme_Esas_Baslama_Tarihi"));
    r << tek(QStringLiteral("Yabancı Dil Tazminatından Yararlanıp Yararlanmadığı, Yararlanıyorsa Grubu :"), "txtYabanciDil",
             v("Txt_Yabanci_Dil"));
    r << tek(QStringLiteral("Öğrenim Durumu :"), "txtOgrenimDurumu", v("Txt_Ogrenim_Durumu"));
    r << tek(QStringLiteral("Süregelen Vergi Matrahı :"), "txtSuregelenVergiMatrahi", b.say2000i ? kbs : matrah);
    r << cift(QStringLiteral("Lojman Tazminatı :"), "txtLojman", v("Txt_Lojman_Tazminati"), QStringLiteral("Aile Durumu :"),
              "txtAileDurumu", v("Txt_Aile_Durumu"));
    // These two rules get the whole box map, not a single box as the leave and report rules below
    // do.
    r << cift(QStringLiteral("İcra Kesintisi :"), "txtIcra", IcraKurali(k), QStringLiteral("Nafaka Kesintisi :"), "txtNafaka",
              NafakaKurali(k));
    r << bolum(QStringLiteral("Yıl İçinde Kullanılan İzin ve Sağlık Raporları"));
    r << cift(QStringLiteral("Kullanılan Yıllık İzin :"), "txtYillikIzin", GunKurali(v("Txt_Yillik_Izin")),
              QStringLiteral("Kullanılan Mazeret İzin :"), "txtMazeretIzin", GunKurali(v("Txt_Mazeret_Izni")));
    r << tek(QStringLiteral("Yıl İçinde Aldığı Sağ.Rapor Toplamı (Heyet Hariç):"), "txtRaporToplami",
             RaporKurali(v("Txt_Saglik_Raporu")));
    // Without this block the rows below simply move up, since positions are worked out from the
    // list.
    if (ogiVar) {
      r << bolum(QStringLiteral("Özel Gider İndirimi Bilgileri"));
      r << cift(QStringLiteral("Ö.G.İ.Yıllık Vergi Matrah:"), "txtOgiMatrah", tutar(v("txtOgiMatrah")),
                QStringLiteral("Ö.G.İ. Harcama Tutarı :"), "txtOgiHarcama", tutar(v("txtOgiHarcama")));
      r << cift(QStringLiteral("Aldığı İade Tutarı :"), "txtOgiAldigi", tutar(v("txtOgiAldigi")),
                QStringLiteral("Ö.G.İ. Toplam İade :"), "txtOgiToplam", tutar(v("txtOgiToplam")));
    }
    r << tek(QStringLiteral("15 Gün İçinde Har.Etm. Tak. Gecikme Nedeni"), "txtGecikme", v("Txt_Hareket_Etmeme_Nedeni"));
    r << tek(QStringLiteral("Şahsi Aile Yol. Alıp Almadığı Almışsa Tutarı"), "txtYolluk", v("Txt_Aile_Yolluk"));
    r << tek(QStringLiteral("Giyecek Yardımı Alıp Almadığı Almışsa Tutarı"), "txtGiyecekYardimi", v("Txt_Giyecek_Yardimi"));
    r << tek(QStringLiteral("Eğitime Hazırlık Ödeneği Alıp Almadığı"), "txtEgitimeHazirlik", v("Txt_Egitime_Hazirlik"));
    r << tek(QStringLiteral("Borçlu İse Borçlarına Ait Bilgiler"), "txtBorcBilgisi", v("Txt_Borc_Bilgileri"));
    r << cift(QStringLiteral("Sendika Adı :"), "txtSendikaAdi", v("txtSendikaAdi"), QStringLiteral("Sendika No :"), "txtSendikaNo",
              v("txtSendikaNo"));
    r << tek(QStringLiteral("Promasyon Durumu :"), "txtPromasyonDurumu", v("TXT_PROMASYON_DURUMU"));
    // The four captions run from left to right and are only defaults: a first approval line stored
    // in the document replaces its caption.
    return std::make_unique<ArNakil>(QStringLiteral("ArPersonelNakilBildirimi"), QStringLiteral("Personel Nakil Bildirimi"), r, b,
                                     std::array<QString, 4>{QStringLiteral("Düzenleyen"), QStringLiteral("Tahakkuk Memuru"),
                                                            QStringLiteral("Personel Birim Yetkilisi"),
                                                            QStringLiteral("Saymanlık Müdürü")});
  }

  // From here on yy means NakilBildirimi2 and !yy the accounting regulation layout.
  const bool yy = tip == ListeTipi::NakilBildirimi2;
  r << tek(QStringLiteral("Adı Soyadı"), "TxtAdiSoyadi", v("txt_Adi_Soyadi"));
  r << bolum(QStringLiteral("Sicil Numaraları"));
  r << cift(sicilBaslik, "TxtKurumSicilNo", sicil, QStringLiteral("Emekli :"), "TxtEmekli", v("Txt_Sicil_No_Emekli"));
  r << bolum(QStringLiteral("Görev Ünvanı"));
  r << cift(QStringLiteral("Eski :"), "txtEskiGorevi", v("txtEskiGorevi"), QStringLiteral("Yeni :"), "txtYeniGorevi", v("txtYeniGorevi"));
  // Both numbers share one cell under the identity number's control name. The slash is printed
  // even if one of them is empty.
  r << tek(QStringLiteral("T.C. / Vergi Kimlik No"), "txtTCKimlikNo", v("txtKimlikNo") + u'/' + v("txtVergiNo"));
  r << bolum(QStringLiteral("Görev Yeri"));
  r << cift(QStringLiteral("Eski :"), "txtEskiGorevYeri", eskiYer, QStringLiteral("Yeni :"), "txtYeniGorevYeri", v("txtYeniGorevYeri"));
  r << bolum(QStringLiteral("Derece ve Kademesi"));
  // The second cell has the same control name in both branches but different content: the
  // retirement grade when yy is set, the new salary grade otherwise.
  if (yy)
    r << cift(QStringLiteral("Maaş :"), "TxtDereceKademe", v("Txt_DereceKademe_Eski"), QStringLiteral("Emekli :"), "TxtDereceKademe2",
              v("Txt_EDereceKademe_Eski"));
  else
    r << cift(QStringLiteral("Eski :"), "TxtDereceKademe", v("Txt_DereceKademe_Eski"), QStringLiteral("Yeni :"), "TxtDereceKademe2",
              v("Txt_DereceKademe_Yeni"));
  r << cift(QStringLiteral("Atama Tarihi"), "txtAtamaTarihi", v("Txt_Atama_Tarihi"), QStringLiteral("Tebliğ Tarihi :"),
            "txtTebligTarihi", v("Txt_Teblig_Tarihi"));
  r << tek(QStringLiteral("Öğrenim Durumu"), "txtOgrenimDurumu", v("Txt_Ogrenim_Durumu"));
  r << tek(QStringLiteral("Yıllık İzin Durumu"), "txtYillikIzin", GunKurali(v("Txt_Yillik_Izin")));
  r << tek(QStringLiteral("Kıdem Aylığına Esas Hizmet Süresi"), "txtKidemYili",
           !yy && b.say2000i ? kbs : v("Txt_Hizmet_Suresi"));
  // This row has a caption only; its value is always empty, so the cell prints blank.
  if (!yy) r << tek(QStringLiteral("Tasarrufu Teşvik Hesap Numarası"), "txtTasarrufuTesvik", QString());
  r << tek(QStringLiteral("Eski Görevinden Ayrılış Tarihi"), "txtAyrisTarihi", v("Txt_Memuriyet_Ayrilis_Tarihi"));
  r << tek(QStringLiteral("Yeni Görev Yerinde Aylığa Hak Kazandığı Tarih "), "txtMaasTarihi", v("Txt_Aylik_Hak_Tarihi"));
  r << tek(QStringLiteral("15 Gün İçinde Hareket Etmediği Takdirde Gecikme Nedeni"), "txtGecikme", v("Txt_Hareket_Etmeme_Nedeni"));
  r << tek(QStringLiteral("Şahsi ve Aile Yolluğunu Alıp Almadığı, Almışsa Tutarı"), "txtYolluk", v("Txt_Aile_Yolluk"));
  r << tek(QStringLiteral("Süregelen Gelir Vergisi Matrah Toplamı"), "txtSuregelenVergiMatrahi", !yy && b.say2000i ? kbs : matrah);
  r << tek(QStringLiteral("Giyecek Yardımı Alıp Almadığı, Almışsa miktarı,miadı"), "txtGiyecekYardimi", v("Txt_Giyecek_Yardimi"));
  if (yy) r << tek(QStringLiteral("Eğitime Hazırlık Ödeneği (Miktar)"), "fldEgitimHazirlikOdenek", v("Txt_Egitime_Hazirlik"));
  r << tek(QStringLiteral("Borçlu İse Borçlarına Ait Bilgiler"), "txtBorcBilgisi", v("Txt_Borc_Bilgileri"));
  r << tek(QStringLiteral("Almış Olduğu Sağlık Raporlarının Yıl İçindeki Toplam Süresi (Heyet Raporu Hariç)"), "txtRaporToplami",
           RaporKurali(v("Txt_Saglik_Raporu")));
  r << tek(QStringLiteral("Yabancı Dil Tazminatından Yararlanıp Yararlanmadığı Yararlanıyorsa Grubu"), "txtYabanciDil",
           v("Txt_Yabanci_Dil"));
  r << tek(QStringLiteral("Sendika İsmi ve Kesinti Tutarı"), "txtSendikaAdi", sendika);
  if (yy) {
    // The same box goes under the control name fldSaymanlikNo here and txtSaymanlikNo in the other
    // layout, so code that looks the control up must know which layout it has.
    r << tek(QStringLiteral("Saymanlık No :"), "fldSaymanlikNo", v("txtSaymanlikNo"));
    if (ogiVar) {
      r << bolum(QStringLiteral("Özel Gider İndirimi Bilgileri"));
      r << cift(QStringLiteral("Ö.G.İ.Yıllık Vergi Matrah"), "txtOgiMatrah", tutar(v("txtOgiMatrah")),
                QStringLiteral("Ö.G.İ. Harcama Tutarı"), "txtOgiHarcama", tutar(v("txtOgiHarcama")));
      r << cift(QStringLiteral("Aldığı İade Tutarı"), "txtOgiAldigi", tutar(v("txtOgiAldigi")),
                QStringLiteral("Ö.G.İ. Toplam İade"), "txtOgiToplam", tutar(v("txtOgiToplam")));
    }
  } else {
    r << cift(QStringLiteral("Sendika No :"), "txtSendikaNo", v("txtSendikaNo"), QStringLiteral("Saymanlık No :"), "txtSaymanlikNo",
              v("txtSaymanlikNo"));
    // One heading row serves as three captions, set apart by runs of spaces inside a single
    // centred text. Shortening the spaces moves the captions.
    r << bolum(QStringLiteral("Adı-Soyadı :                         Unvanı :                         İmzası :"));
  }
  const std::array<QString, 4> onay{QStringLiteral("Mutemet"), QStringLiteral("Birim Amiri"),
                                    QStringLiteral("İnsan Kaynakları Birim Yetkilisi"), QStringLiteral("Muhasebe Yetkilisi")};
  // Both layouts are the same class with the same approval captions; only the report name, the
  // title and the rows differ.
  return yy ? std::make_unique<ArNakil>(QStringLiteral("ArPersonelNakilBildirimiYY"), QStringLiteral("Personel Nakil Bildirimi 2"), r, b, onay)
            : std::make_unique<ArNakil>(QStringLiteral("ArPersonelNakilBildirimiY"),
                                        QStringLiteral("Personel Nakil Bildirimi (Muhasebe Yönetmeliğine Uygun)"), r, b, onay);
}

// Collects the notice and, on request, the person's garnishment and alimony list in the document
// of one carrier report. The notice is added first, so its page comes first. The carrier itself is
// never run here; its pages come from the two reports that are.
std::unique_ptr<rpt::Report> Yazdir(const Donem& donem, ListeTipi tip, const Belge& belge, bool icraNafaka, qint32 kisi) {
  auto toplu = std::make_unique<ArDigerListelerBos>(QStringLiteral("Personel Nakil Bildirimi"));
  {
    // A copy, because the caller's document is const and its year has to be replaced by that of
    // the working period before NakilLayout decides on the special expense block.
    Belge yillik = belge;
    yillik.yil = donem.yil();
    const std::unique_ptr<rpt::Report> nakil = NakilLayout(tip, yillik);
    nakil->run();
    mvx::liste::nushalariEkle(nakil->document(), toplu->document(), 1);
  }
  // The list is made for one person, so it needs a positive person number as well as the request.
  if (icraNafaka && kisi > 0) {
    using B = IcraListeleri::KrmIcraNafakaBilgiListesi;
    mvx::grid::Sheet bilgi;
    mvx::liste::YazdirmaTablosu tablo(bilgi, B::bGrup, B::kGrupSatiri);
    // BilgiHazirla needs a progress object; this one is local and nobody else sees it.
    mvx::liste::ListeIlerleme sessiz;
    B::BilgiHazirla(donem, true, true, kisi, tablo, sessiz);
    // A person without entries adds no empty list page; the result is then the notice alone. The
    // approval texts are loaded only when there is something to print.
    if (bilgi.maxRows() > 0) {
      const mvx::liste::OnayMetinleri onaylar =
          mvx::liste::ListeBilgisi::onaylariYukle(donem.SabitDb, donem.BordroDb, B::kListeAdi, donem.Ay);
      ArKrmIcraNafakaBilgiListesi liste(donem, bilgi, onaylar, true, true);
      liste.run();
      mvx::liste::nushalariEkle(liste.document(), toplu->document(), 1);
    }
  }
  // Done once, after both parts have been added.
  toplu->document().commit();
  return toplu;
}

}  // namespace NakilBildirimi
