/*
 * Builds three printable leave documents from the boxes of a screen: two leave request forms and a
 * covering letter. The boxes arrive as a map from box name to text; the builders lay out labels
 * and boxes in the page header of a Form and put the texts in its degerler, which are moved into
 * the controls when the report starts. A few values, such as the registry number or the
 * institution's heading, are read from the month's database rows instead. The remaining functions
 * fill the screen: the remembered boxes from a text file, the person's details from his row.
 */
#include "bulk/IzinFormu.h"

#include <QFileInfo>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "engine/KodListeleri.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LineFile.h"
#include "platform/text/Regional.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace IzinFormu {

namespace {

// Reading and writing both go through this path, so a file whose name differs only in letter case
// is found again by either.
QString dosyaYolu(const QString& programYolu) { return mvx::io::resolveNoCase(programYolu, kDosya); }

// A form of fixed texts and boxes filled once from the screen's boxes: one record, one page.
class Form : public rpt::Report {
 public:
  // In unbound mode the records come from fetchData, not from a data source. aktarmaAdi is kept
  // for the toolbar, which hands it on with each click.
  Form(const QString& ad, const QString& baslik, const QString& aktarmaAdi) : rpt::Report(ad), aktarmaAdi_(aktarmaAdi) {
    title = baslik;
    Active_Report_Ayar::AR_SetupViewer(*this);
    setDataMode(rpt::DataMode::Unbound);
  }
  rpt::Control& yazi(const QString& ad, const QRect& r, const QString& metin, const rpt::TextStyle& stil = {.size = 9}) {
    return pageHeader().addLabel(ad, r, metin, stil);
  }
  // tasarim is the text the box keeps when degerler has no entry for it, such as a dotted line to
  // be filled in by hand.
  rpt::Control& kutu(const QString& ad, const QRect& r, const rpt::TextStyle& stil = {.size = 9}, const QString& tasarim = {}) {
    rpt::Control& c = pageHeader().addText(ad, r, stil);
    c.text = tasarim;
    return c;
  }
  // The values the run writes (the others keep their design text).
  QMap<QString, QString> degerler;

 protected:
  // The texts are set at the start of the run, so a builder may fill degerler before or after it
  // adds the boxes. Each key has to be the exact name of a control. An entry with an empty text
  // still overwrites the design text: to keep the dots, leave the key out.
  void reportStart() override {
    SayfaAyarlariniUygula(*this);
    for (auto it = degerler.begin(); it != degerler.end(); ++it) ctl(it.key()).text = it.value();
    // Set back here so that the same report can be run a second time and still give its record.
    bitti_ = false;
  }
  // The first call answers "not at the end" and the second "at the end", which makes exactly one
  // record. Without that record flag the run would have no end.
  void fetchData(bool& eof) override {
    eof = bitti_;
    bitti_ = true;
  }
  void reportEnd() override { Active_Report_Ayar::AR_MarkFinished(*this); }
  void toolbarClick(rpt::Tool& tool) override { Active_Report_Ayar::AR_ToolbarClick(*this, tool, aktarmaAdi_); }

 private:
  QString aktarmaAdi_;
  bool bitti_ = false;
};

// A count goes through a number and back, so it prints in the general number format and not as it
// was typed.
QString sayi(const QString& kutu) { return mvx::text::formatGeneral(MGenel::NullToCurrency(kutu)); }
QString kirp(const QString& s) { return s.trimmed(); }

const rpt::TextStyle kKalin{.size = 9, .bold = true};
const rpt::TextStyle kKucuk{.size = 8};
const rpt::TextStyle kCerceveli{.size = 9, .framed = true};
// The style of the large mark boxes of actIzinFormu; actIzinFormuMeb gives its smaller ones their
// own style.
const rpt::TextStyle kIsaret{.size = 11, .bold = true, .hAlign = rpt::HAlign::Center, .framed = true};
// The dots are design text: they print where the run has no value for the box.
const QString kNoktalar = QStringLiteral("....................................");
const QString kTarihNoktalari = QStringLiteral("..../..../........");

}  // namespace

const QStringList& HatirlananKutular() {
  static const QStringList l{QStringLiteral("txtSayi"),           QStringLiteral("txtKonu"),          QStringLiteral("txtGonderilecegiYer1"),
                             QStringLiteral("txtYetkiliAdi"),     QStringLiteral("txtYetkiliUnvani"), QStringLiteral("txtYetkiliAdi2"),
                             QStringLiteral("txtYetkiliUnvani2"), QStringLiteral("txtYetkiliAdi3"),   QStringLiteral("txtYetkiliUnvani3"),
                             QStringLiteral("TxtItaAmiriAdi"),    QStringLiteral("TxtItaAmiriUnvani")};
  return l;
}

Kutular HatirlananlariOku(const QString& programYolu) {
  const QString yol = dosyaYolu(programYolu);
  // With no file yet the map has no keys at all, whereas a file that was read gives a key for each
  // name. A file that exists but cannot be read is an error.
  if (!QFileInfo::exists(yol)) return {};
  QString hata;
  const auto satirlar = mvx::io::readLines(yol, &hata);
  if (!satirlar) throw IsHatasi(hata, QStringLiteral("frmIzinBildirimFormu:Form_Load"));
  Kutular k;
  // A file with fewer lines than names leaves the rest empty; lines beyond the list are ignored.
  for (int i = 0; i < HatirlananKutular().size(); ++i) k.insert(HatirlananKutular()[i], i < satirlar->size() ? satirlar->at(i) : QString());
  return k;
}

void HatirlananlariYaz(const QString& programYolu, const Kutular& k) {
  mvx::io::LineFileWriter yazici(dosyaYolu(programYolu), mvx::io::TextEncoding::Utf8, mvx::io::LineEnd::CrLf);
  // A box absent from the map prints as an empty line, which keeps the later names on their own
  // lines.
  for (const QString& ad : HatirlananKutular()) yazici.print(k.value(ad));
  // Failure is looked for once, after the last line, when the file is saved.
  if (!yazici.save())
    throw IsHatasi(QStringLiteral("%1 dosyasına yazılamadı: %2").arg(kDosya, yazici.errorString()),
                   QStringLiteral("frmIzinBildirimFormu:Form_Unload"));
}

// The four keys are present even when the person has no row in the month, so a caller that copies
// them to the screen also clears what the previous person left there.
Kutular PersonelBilgileriniGetir(const Donem& donem, qint32 kisi) {
  Kutular k{{QStringLiteral("txtAdi"), QString()},
            {QStringLiteral("txtGorevi"), QString()},
            {QStringLiteral("TxtGorevYeri"), QString()},
            {QStringLiteral("txtDosyaNo"), QString()}};
  mvx::db::Cursor c = donem.BordroDb.query(
      QStringLiteral("SELECT Per_Ad, Per_Soyad, Per_Gorev, Per_Gorev_Yeri_Okul, Per_DosyaNo FROM Personel_Genel "
                     "WHERE Per_Sira_No = ? AND Per_Ay = ?"),
      {kisi, donem.Ay});
  if (!c.next()) return k;
  auto m = [&](int i) { return MGenel::NullToTrimmedString(c.value(i)); };
  // The blank between the names is put in even when one of them is empty.
  k[QStringLiteral("txtAdi")] = m(0) + u' ' + m(1);
  k[QStringLiteral("txtGorevi")] = m(2);
  k[QStringLiteral("TxtGorevYeri")] = m(3);
  k[QStringLiteral("txtDosyaNo")] = m(4);
  return k;
}

// District first, then province, as in "Çankaya/Ankara". A month without a row gives "/", the same
// text as a row in which both are empty.
QString IlIlce(const Donem& donem) {
  mvx::db::Cursor c = donem.BordroDb.query(QStringLiteral("SELECT Sb_Kurum_Ilce, Sb_Kurum_Il FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {donem.Ay});
  if (!c.next()) return QStringLiteral("/");
  return MGenel::NullToTrimmedString(c.value(0)) + u'/' + MGenel::NullToTrimmedString(c.value(1));
}

// Cuts the heading by position, 60 characters a line, without regard to words. A heading of 130
// characters gives lines of up to 60, 60 and 10 characters and an empty fourth; what lies beyond
// 240 is dropped. There are four entries even for an empty heading, so actIzinYazisi can index 0
// to 3. Each piece is trimmed, so blanks that pad a line do not pull it off centre.
QStringList ResmiBaslik(const QString& baslik) {
  const QString b = baslik.trimmed();
  QStringList l;
  for (int i = 0; i < 4; ++i) l << b.mid(i * 60, 60).trimmed();
  return l;
}

// ---- actIzinFormu ------------------------------------------------------------------------------

std::unique_ptr<rpt::Report> actIzinFormu(const Donem& donem, const Belge& belge) {
  // The landscape form has two columns that grow separately: y runs down the left one and yr down
  // the right one, and the notes at the foot start below the longer of the two. Apart from the
  // registry number, the values are taken from the boxes as they stand, whether or not the person
  // has a row in the month.
  auto r = std::make_unique<Form>(QStringLiteral("actIzinFormu"), QStringLiteral("İzin İsteği ve Onayı"), QStringLiteral("IzinFormu"));
  r->page().paperSize = rpt::A4;
  r->page().orientation = rpt::Orientation::Landscape;
  r->page().margins = {500, 700, 500, 0};
  const Kutular& k = belge.kutular;
  // W is the printable width and S the height of a row. W belongs to the margins above: 500 +
  // 15800 + 500 makes 16800, so a wider margin has to be taken off W too.
  const int W = 15800, S = 330;
  r->yazi(QStringLiteral("lblBaslik"), {0, 0, W, 400}, QStringLiteral("İZİN İSTEĞİ VE ONAYI (EK:1)"),
          {.size = 13, .bold = true, .hAlign = rpt::HAlign::Center});
  r->yazi(QStringLiteral("lblStandartForm"), {W - 3500, 0, 3500, 255}, QStringLiteral("T.C. Standart Form ve 13 114"),
          {.size = 7, .hAlign = rpt::HAlign::Right});
  // The four kinds, each a caption over its box.
  const struct {
    // The names are plain ASCII and are read as Latin-1; the captions hold Turkish letters and
    // have to be read as UTF-8.
    const char* ad;
    const char* yazi;
    Tur tur;
  } turler[] = {{"fldYillik", "YILLIK", Tur::Yillik}, {"fldMazeret", "MAZERET", Tur::Mazeret},
                {"fldHastalik", "HASTALIK", Tur::Hastalik}, {"fldUcretsiz", "ÜCRETSİZ", Tur::Ucretsiz}};
  for (int i = 0; i < 4; ++i) {
    // The kinds stand 2600 apart. For the third, x is 8200: its caption runs to 9800 and its box
    // from 9900 to 10350, before the next kind at 10800.
    const int x = 3000 + i * 2600;
    // mid(3) drops "fld", so fldYillik gets the label lblYillik.
    r->yazi(QStringLiteral("lbl%1").arg(QString::fromLatin1(turler[i].ad).mid(3)), {x, 600, 1600, 300}, QString::fromUtf8(turler[i].yazi),
            {.size = 10, .bold = true, .hAlign = rpt::HAlign::Right});
    r->kutu(QString::fromLatin1(turler[i].ad), {x + 1700, 560, 450, 380}, kIsaret);
    // The boxes of the other kinds are given an empty text. With Tur::Diger none of the four is
    // marked, as this form has no box for it.
    r->degerler.insert(QString::fromLatin1(turler[i].ad), belge.tur == turler[i].tur ? QStringLiteral("X") : QString());
  }
  // The person and the leave on the left, the address and signatures on the right.
  int y = 1200;
  // The left column ends at 7400 and the right one begins at 8200.
  const int xs = 0, ys = 2800, gen = 7400;
  // Adds one row, a label with its framed box, and moves y down by 390. The calls therefore print
  // in the order they are written; after the eight of them y is 1200 + 8 * 390 = 4320.
  auto sol = [&](const char* etiketAdi, const char* etiket, const char* alan, const QString& deger) {
    r->yazi(QString::fromLatin1(etiketAdi), {xs, y, ys, S}, QString::fromUtf8(etiket), kKalin);
    r->kutu(QString::fromLatin1(alan), {xs + ys, y, gen - ys, S}, kCerceveli);
    r->degerler.insert(QString::fromLatin1(alan), deger);
    y += S + 60;
  };
  sol("lblBirimi", "Birimi :", "fldGorevYeri", k.value(QStringLiteral("TxtGorevYeri")));
  sol("lblAdiSoyadi", "Adı Soyadı :", "fldAdiSoyadi", k.value(QStringLiteral("txtAdi")));
  sol("lblUnvani", "Ünvanı :", "fldGorevi", k.value(QStringLiteral("txtGorevi")));
  // The person's institution registry number of the month.
  const QString sicilNo = MGenel::NullToTrimmedString(donem.BordroDb.lookup(
      QStringLiteral("SELECT Per_Kurulus_Sicil_No FROM Personel_Genel WHERE Per_Ay = ? AND Per_Sira_No = ?"),
      {donem.Ay, qint32(MGenel::NullToCurrency(k.value(QStringLiteral("TxtSiraNo"))).wholePart())}));
  // The one value here that no box holds; it is looked up by the number in TxtSiraNo.
  sol("lblSicilNo", "Sicil No :", "fldSicilNo", sicilNo);
  sol("lblYil", "Ait Olduğu Yıl :", "fldYil", k.value(QStringLiteral("txtYil")));
  sol("lblBaslangicTarihi", "Başlangıç Tarihi :", "fldBaslangicTarihi", k.value(QStringLiteral("txtBaslangicTarihi")));
  sol("lblDonusTarihi", "Dönüş Tarihi :", "fldDonusTarihi", k.value(QStringLiteral("txtDonusTarihi")));
  sol("lblIzinSuresi", "Kullanacağı İzin Süresi :", "fldIzinSuresi", k.value(QStringLiteral("txtIzinSuresi")));
  // "<year> Yılı Senelik izninden <days> gün / senelik izni vardır."
  r->kutu(QStringLiteral("fldYil2"), {xs, y, 900, S}, kKalin);
  // The sentence is put together from labels and boxes at fixed places: the year up to 900, the
  // words up to 3300, the days up to 4100. A longer text in one piece does not push the next one
  // along.
  r->yazi(QStringLiteral("lblSenelik1"), {xs + 900, y, 2400, S}, QStringLiteral("Yılı Senelik izninden "));
  r->kutu(QStringLiteral("fldKalanIzinSuresi"), {xs + 3300, y, 800, S}, {.size = 9, .bold = true, .hAlign = rpt::HAlign::Right});
  r->yazi(QStringLiteral("lblSenelik2"), {xs + 4150, y, 600, S}, QStringLiteral("gün"));
  // The year is printed twice on this form. Values are assigned by control name, so the second
  // place needs a box of its own.
  r->degerler.insert(QStringLiteral("fldYil2"), k.value(QStringLiteral("txtYil")));
  r->degerler.insert(QStringLiteral("fldKalanIzinSuresi"), k.value(QStringLiteral("txtKalanIzinSuresi")));
  y += S;
  r->yazi(QStringLiteral("lblSenelik3"), {xs, y, 4000, S}, QStringLiteral("senelik izni vardır."));

  int yr = 1200;
  const int xr = 8200, gr = W - xr;
  r->yazi(QStringLiteral("lblAciklama"), {xr, yr, 1800, S}, QStringLiteral("Açıklama :"), kKalin);
  r->kutu(QStringLiteral("fldAciklama"), {xr + 1800, yr, gr - 1800, 2 * S}, {.size = 9, .vAlign = rpt::VAlign::Top, .wordWrap = true, .framed = true});
  r->degerler.insert(QStringLiteral("fldAciklama"), k.value(QStringLiteral("TxtAciklama")));
  // The explanation box is two rows high, so yr passes both before the address begins.
  yr += 2 * S + 100;
  r->yazi(QStringLiteral("lblAdres"), {xr, yr, 1800, S}, QStringLiteral("İzindeki Adresi :"), kKalin);
  for (int i = 1; i <= 3; ++i) {
    r->kutu(QStringLiteral("fldAdres%1").arg(i), {xr + 1800, yr, gr - 1800, S}, kCerceveli);
    r->degerler.insert(QStringLiteral("fldAdres%1").arg(i), k.value(QStringLiteral("txtAdres%1").arg(i)));
    yr += S;
  }
  yr += 150;
  // Adds a centred caption with its boxes below it. alanlar and kutular are read in step, so both
  // lists need the same length and order. A block with one box takes 330 + 330 + 250 = 910, one
  // with two boxes 1240.
  auto imza = [&](const char* etiketAdi, const char* etiket, const QStringList& alanlar, const QStringList& kutular) {
    r->yazi(QString::fromLatin1(etiketAdi), {xr, yr, gr, S}, QString::fromUtf8(etiket), {.size = 9, .bold = true, .hAlign = rpt::HAlign::Center});
    yr += S;
    for (int i = 0; i < alanlar.size(); ++i) {
      r->kutu(alanlar[i], {xr, yr, gr, S}, {.size = 9, .hAlign = rpt::HAlign::Center});
      r->degerler.insert(alanlar[i], k.value(kutular[i]));
      yr += S;
    }
    yr += 250;
  };
  imza("lblIstek", "İstemde Bulunanın İmzası - Tarih", {QStringLiteral("fldIstekTarihi")}, {QStringLiteral("txtIstekTarihi")});
  imza("lblYetkili", "İzin Veren Yetkilinin Adı-Soyadı, Ünvanı, İmzası",
       {QStringLiteral("fldYetkiliAdi"), QStringLiteral("fldYetkiliUnvani")},
       {QStringLiteral("txtYetkiliAdi"), QStringLiteral("txtYetkiliUnvani")});
  imza("lblOnaylayan", "Onaylayanın Adı-Soyadı, Ünvanı, İmzası", {QStringLiteral("fldItaAmiriAdi"), QStringLiteral("fldItaAmiriUnvani")},
       {QStringLiteral("TxtItaAmiriAdi"), QStringLiteral("TxtItaAmiriUnvani")});

  // The left column ends at 4650 + 330 = 4980 and the right one at 6490, so the notes start at
  // 6690. Taking the larger keeps them clear of both columns when a row is added to either.
  int yd = std::max(y + S, yr) + 200;
  r->yazi(QStringLiteral("lblDikkat"), {0, yd, 1200, S}, QStringLiteral("DİKKAT :"), kKalin);
  r->yazi(QStringLiteral("lblNot1"), {1200, yd, W - 1200, S},
          QStringLiteral("1 - Bu Form, Kamu kuruluşlarında görevli personelin izinlerinin istem ve onayında kullanılır."), kKucuk);
  r->yazi(QStringLiteral("lblNot2"), {1200, yd + S, W - 1200, S},
          QStringLiteral("2 - Form, Memur izin dönüşünde 711-002 stok no'lu \"İşe başlama ve ayrılma bildirimi\" ekinde gönderilir."),
          kKucuk);
  // The whole form lies in the page header, and the detail and footer take no room, so the single
  // record yields the form itself. The height can be set only now that yd is known: 6690 + 660 +
  // 100 = 7450, just past the second note.
  r->pageHeader().height = yd + 2 * S + 100;
  r->detail().height = 0;
  r->pageFooter().height = 0;
  return r;
}

// ---- actIzinFormuMeb ---------------------------------------------------------------------------

std::unique_ptr<rpt::Report> actIzinFormuMeb(const Donem& donem, const Belge& belge) {
  // The portrait form is one column, with y as its running position: each block adds its controls
  // at y and then moves it on. Rows can be inserted anywhere without moving the others by hand, as
  // long as the new code advances y too.
  auto r = std::make_unique<Form>(QStringLiteral("actIzinFormuMeb"), QStringLiteral("Personele Ait İzin Onay Belgesi"),
                                  QStringLiteral("IzinFormu"));
  r->page().paperSize = rpt::A4;
  r->page().margins = {500, 500, 500, 0};
  const Kutular& k = belge.kutular;
  // The side margins and W again go together: 500 + 10900 + 500 = 11900.
  const int W = 10900, S = 300;
  const rpt::TextStyle ortaKalin{.size = 10, .bold = true, .hAlign = rpt::HAlign::Center};
  const rpt::TextStyle bolum{.size = 9, .bold = true, .framed = true};
  r->yazi(QStringLiteral("lblTC"), {0, 0, W, S}, QStringLiteral("T.C."), ortaKalin);
  r->yazi(QStringLiteral("lblBakanlik"), {0, S, W, S}, QStringLiteral("MİLLİ EĞİTİM BAKANLIĞI"), ortaKalin);
  r->yazi(QStringLiteral("lblBelge"), {0, 2 * S, W, S}, QStringLiteral("PERSONELİNE AİT İZİN ONAY BELGESİ"), ortaKalin);
  int y = 3 * S + 200;
  const int xe = 3300;
  // A null deger would leave the dotted design text in the box. A pointer, even to an empty text,
  // makes an entry in degerler and so replaces the dots.
  auto satir = [&](const char* etiketAdi, const char* etiket, const char* alan, const QString* deger, const QString& tasarim = kNoktalar,
                   int yukseklik = 300) {
    r->yazi(QString::fromLatin1(etiketAdi), {0, y, xe, yukseklik}, QString::fromUtf8(etiket), kCerceveli);
    r->kutu(QString::fromLatin1(alan), {xe, y, W - xe, yukseklik}, {.size = 9, .wordWrap = true, .framed = true}, tasarim);
    if (deger) r->degerler.insert(QString::fromLatin1(alan), *deger);
    y += yukseklik;
  };
  // A section title over the full width; it holds no value.
  auto baslik = [&](const char* ad, const char* yazi) {
    r->yazi(QString::fromLatin1(ad), {0, y, W, S}, QString::fromUtf8(yazi), bolum);
    y += S;
  };
  // The personnel row of the month; without it the form stays empty.
  bool kisiVar = false;
  // These stay empty when the query finds no row, which has the same effect as v() below has on
  // the texts of the screen.
  QString tc, sinif, kidem;
  mvx::db::Cursor c = donem.BordroDb.query(
      QStringLiteral("SELECT Per_TcKimlikNo, Per_Sinifi, Per_KidemYili FROM Personel_Genel WHERE Per_Ay = ? AND Per_Sira_No = ?"),
      {donem.Ay, qint32(MGenel::NullToCurrency(k.value(QStringLiteral("TxtSiraNo"))).wholePart())});
  if (c.next()) {
    kisiVar = true;
    tc = MGenel::NullToTrimmedString(c.value(0));
    // The row holds the service class as a number; the text printed for it is looked up in
    // SabitDb.
    sinif = MGenel::Personel_Sinifi_Bul(donem.SabitDb, qint32(MGenel::NullToCurrency(c.value(1)).wholePart()));
    kidem = mvx::text::formatGeneral(MGenel::NullToCurrency(c.value(2)));
  }
  // Blanks a text of the screen when the person has no row in the month, so that no form prints
  // details left in the boxes for someone who is not in it.
  auto v = [&](const QString& s) { return kisiVar ? s : QString(); };
  const QString adSoyad = v(kirp(k.value(QStringLiteral("txtAdi"))));
  // The duty and the place share one line, as in "Öğretmen-Merkez İlkokulu". The hyphen is there
  // even when one side is empty.
  const QString gorev = v(kirp(k.value(QStringLiteral("txtGorevi"))) + u'-' + kirp(k.value(QStringLiteral("TxtGorevYeri"))));
  const QString dosya = v(kirp(k.value(QStringLiteral("txtDosyaNo"))));
  const QString bas = v(k.value(QStringLiteral("txtBaslangicTarihi"))), don = v(k.value(QStringLiteral("txtDonusTarihi")));
  const QString adres[3] = {v(kirp(k.value(QStringLiteral("txtAdres1")))), v(kirp(k.value(QStringLiteral("txtAdres2")))),
                            v(kirp(k.value(QStringLiteral("txtAdres3"))))};
  const QString vekalet = v(kirp(k.value(QStringLiteral("txtVekaletEdecek"))));
  const QString yol = v(sayi(k.value(QStringLiteral("txtYolIzni"))));
  baslik("lblKimlik", "KİMLİK BİLGİLERİ");
  satir("lblKimlikNo", "1-TC Kimlik No", "fldKimlikNo", &tc);
  satir("lblAdi", "2-Adı ve Soyadı", "fldAdiSoyadi", &adSoyad);
  satir("lblGorevi", "3-Görevi ve Yeri", "fldGorevi", &gorev);
  satir("lblSinifi", "4-Hizmet Sınıfı", "fldHizmetSinifi", &sinif);
  satir("lblDosyaNo", "5-Dosya No", "fldDosyaNo", &dosya);
  baslik("lblTur", "İSTENEN İZNİN TÜRÜ VE NEDENİ");
  // The kind block: the first chosen kind is marked with its reason and counts; the others keep
  // their dotted lines to be completed by hand.
  const QString neden = v(kirp(k.value(QStringLiteral("TxtAciklama"))));
  // The two counts change meaning with the kind of leave. toplam is the time already used for
  // Mazeret, the year's total for Yillik and the single doctor's reports for Hastalik; kalan is
  // printed only for Hastalik, as the board's reports.
  const QString toplam = v(sayi(k.value(QStringLiteral("txtToplamIzin")))), kalan = v(sayi(k.value(QStringLiteral("txtKalanIzinSuresi"))));
  const struct {
    Tur tur;
    const char* yazi;
    const char* isaret;
    const char* neden;
  } turler[] = {{Tur::Mazeret, "1-Mazeret İzni", "fldMazeret", "fldMazeretNedeni"},
                {Tur::Yillik, "2-Yıllık İzin", "fldYillik", "fldYillikNedeni"},
                {Tur::Ucretsiz, "3-Aylıksız İzin", "fldUcretsiz", "fldUcretsizNedeni"},
                {Tur::Hastalik, "4-Hastalık İzin", "fldHastalik", "fldHastalikNedeni"},
                {Tur::Diger, "5-Diğer İzinler", "fldDigerIzin", "fldDigerNedeni"}};
  // Each kind has a row for its mark and reason; Mazeret and Yillik add one more line and Hastalik
  // two, which makes nine rows, or 2700, for the block. The table's order is the printed order and
  // has to agree with the numbers in the captions.
  for (const auto& t : turler) {
    // Without a personnel row nothing is marked, whatever kind was chosen, and the block prints as
    // a blank form.
    const bool secili = kisiVar && belge.tur == t.tur;
    r->yazi(QStringLiteral("lbl%1").arg(QString::fromLatin1(t.isaret).mid(3)), {0, y, 2600, S}, QString::fromUtf8(t.yazi), kCerceveli);
    r->kutu(QString::fromLatin1(t.isaret), {2600, y, 400, S}, {.size = 9, .bold = true, .hAlign = rpt::HAlign::Center, .framed = true});
    r->degerler.insert(QString::fromLatin1(t.isaret), secili ? QStringLiteral("X") : QString());
    r->yazi(QStringLiteral("lbl%1").arg(QString::fromLatin1(t.neden).mid(3)), {3000, y, 900, S}, QStringLiteral("Nedeni:"), kCerceveli);
    r->kutu(QString::fromLatin1(t.neden), {3900, y, W - 3900, S}, kCerceveli, kNoktalar);
    // Entered only for the chosen kind: an empty entry for the others would wipe out their dots.
    if (secili) r->degerler.insert(QString::fromLatin1(t.neden), neden);
    y += S;
    // Adds a count with its caption and unit but leaves y alone, so that two of them can share a
    // line, as Hastalik does at 400 and 5600. The caller moves y on.
    auto ek = [&](const char* etiketAdi, const char* etiket, const char* alan, const QString& deger, int x0) {
      r->yazi(QString::fromLatin1(etiketAdi), {x0, y, 3600, S}, QString::fromUtf8(etiket), kKucuk);
      // The box name is read as UTF-8 here because one of them contains "ğ", which Latin-1 would
      // break into two other characters. The entry in degerler below has to decode it the same way
      // or the names would not match.
      r->kutu(QString::fromUtf8(alan), {x0 + 3600, y, 700, S}, {.size = 9, .hAlign = rpt::HAlign::Right}, QStringLiteral("......"));
      // The unit label takes the box's name into its own, since it is added several times on the
      // form.
      r->yazi(QStringLiteral("lblGun_%1").arg(QString::fromUtf8(alan)), {x0 + 4350, y, 500, S}, QStringLiteral("gün"), kKucuk);
      if (secili) r->degerler.insert(QString::fromUtf8(alan), deger);
    };
    if (t.tur == Tur::Mazeret) {
      ek("lblMazeretKullandigi", "Yıl içinde kullandığı süre", "fldMazeretKullandiğiIzin", toplam, 400);
      y += S;
    } else if (t.tur == Tur::Yillik) {
      ek("lblYillikToplam", "Bu yıl içinde kullanabileceği toplam süre", "fldYillikToplamSure", toplam, 400);
      // The count to the left ends at 400 + 4850 = 5250, which leaves the rest of the line for the
      // year.
      r->yazi(QStringLiteral("lblYillikYil"), {5600, y, 2600, S}, QStringLiteral("Ait olduğu yıl/yıllar"), kKucuk);
      r->kutu(QStringLiteral("fldYil"), {8200, y, W - 8200, S}, {.size = 9}, QStringLiteral("..........."));
      // No v() is needed here: secili is true only when the row was found.
      if (secili) r->degerler.insert(QStringLiteral("fldYil"), kirp(k.value(QStringLiteral("txtYil"))));
      y += S;
    } else if (t.tur == Tur::Hastalik) {
      r->yazi(QStringLiteral("lblRaporlar"), {400, y, W - 400, S}, QStringLiteral("Yıl içinde kullandığı sağlık raporları"), kKucuk);
      y += S;
      ek("lblTekTabip", "Tek Tabipçe", "fldKullandigiRapor", toplam, 400);
      ek("lblKurulca", "Kurulca", "fldKullandigiHeyet", kalan, 5600);
      y += S;
    }
  }
  baslik("lblAyrilma", "AYRILMA VE BAŞLAMA TARİHİ");
  satir("lblAyrildigi", "1-İzne Ayrıldığı Tarih", "fldBaslangicTarihi", &bas, kTarihNoktalari);
  satir("lblBaslama", "2-Göreve Başlama Tarihi", "fldDonusTarihi", &don, kTarihNoktalari);
  // Not made with satir(), because the row is split in three: the caption, a box 800 wide and the
  // unit behind it. The travel time below is built the same way.
  r->yazi(QStringLiteral("lblKidem"), {0, y, xe, S}, QStringLiteral("3-İzne esas hizmet süresi"), kCerceveli);
  r->kutu(QStringLiteral("fldKidemYili"), {xe, y, 800, S}, {.size = 9, .hAlign = rpt::HAlign::Right, .framed = true});
  r->yazi(QStringLiteral("lblKidemYil"), {xe + 800, y, W - xe - 800, S}, QStringLiteral(" yıl"), kCerceveli);
  r->degerler.insert(QStringLiteral("fldKidemYili"), kidem);
  y += S;
  // One caption three rows high stands beside the three address boxes, so y is not moved until the
  // loop, which advances it once for each box.
  r->yazi(QStringLiteral("lblAdres"), {0, y, xe, 3 * S}, QStringLiteral("4-İzinini geçireceği adres ve telefon"),
          {.size = 9, .wordWrap = true, .framed = true});
  for (int i = 0; i < 3; ++i) {
    r->kutu(QStringLiteral("fldAdres%1").arg(i + 1), {xe, y, W - xe, S}, kCerceveli);
    r->degerler.insert(QStringLiteral("fldAdres%1").arg(i + 1), adres[i]);
    y += S;
  }
  r->yazi(QStringLiteral("lblYolNedeni"), {0, y, xe, S}, QStringLiteral("5-Yol İzni Nedeni"), kCerceveli);
  // No value is entered for this box, so its dots are printed on every form.
  r->kutu(QStringLiteral("fldYolNedeni"), {xe, y, W - xe, S}, kCerceveli, kNoktalar);
  y += S;
  r->yazi(QStringLiteral("lblYolSuresi"), {0, y, xe, S}, QStringLiteral("6-Yol Süresi"), kCerceveli);
  r->kutu(QStringLiteral("fldYolSuresi"), {xe, y, 800, S}, {.size = 9, .hAlign = rpt::HAlign::Right, .framed = true});
  r->yazi(QStringLiteral("lblYolGun"), {xe + 800, y, W - xe - 800, S}, QStringLiteral(" gün"), kCerceveli);
  r->degerler.insert(QStringLiteral("fldYolSuresi"), yol);
  y += S;
  satir("lblVekalet", "YERİNE VEKALET EDECEK MÜDÜR YARDIMCISI (MÜDÜRLER İÇİN)", "fldVekaletEdecek", &vekalet, kNoktalar, 2 * S);
  // The request sentence, the request date and the signatories.
  y += 150;
  r->yazi(QStringLiteral("lblIstek1"), {0, y, 3600, S}, QStringLiteral("Yukarda belirtilen nedene bağlı olarak"));
  // The name is spelt with a dotless "ı", unlike fldIzinSuresi on the other two documents. The
  // entry below has to use the same spelling, as the control is found by its name.
  r->kutu(QStringLiteral("fldIzınSuresi"), {3600, y, 600, S}, {.size = 9, .bold = true, .hAlign = rpt::HAlign::Center});
  r->yazi(QStringLiteral("lblIstek2"), {4250, y, W - 4250, S}, QStringLiteral("gün izinli sayılmam hususunda olurlarınızı arz ederim."));
  r->degerler.insert(QStringLiteral("fldIzınSuresi"), v(sayi(k.value(QStringLiteral("txtIzinSuresi")))));
  y += S;
  r->kutu(QStringLiteral("fldIstekTarihi"), {W - 3000, y, 3000, S}, {.size = 9, .hAlign = rpt::HAlign::Center});
  r->degerler.insert(QStringLiteral("fldIstekTarihi"), v(k.value(QStringLiteral("txtIstekTarihi"))));
  y += S + 100;
  for (int i = 1; i <= 3; ++i) {
    // The first signatory's boxes have no number: the names run txtYetkiliAdi, txtYetkiliAdi2,
    // txtYetkiliAdi3. The controls of the form follow the same pattern.
    const QString s = i == 1 ? QString() : QString::number(i);
    r->kutu(QStringLiteral("fldYetkiliUnvani") + s, {0, y, 3600, S}, {.size = 9, .hAlign = rpt::HAlign::Right});
    // The separator is a fixed label, so it prints for an unused signatory as well.
    r->yazi(QStringLiteral("lblYetkiliAyrac") + s, {3600, y, 300, S}, QStringLiteral(" : "));
    r->kutu(QStringLiteral("fldYetkiliAdi") + s, {3900, y, 4000, S});
    r->degerler.insert(QStringLiteral("fldYetkiliUnvani") + s, v(kirp(k.value(QStringLiteral("txtYetkiliUnvani") + s))));
    r->degerler.insert(QStringLiteral("fldYetkiliAdi") + s, v(kirp(k.value(QStringLiteral("txtYetkiliAdi") + s))));
    y += S;
  }
  y += 150;
  r->yazi(QStringLiteral("lblSayi"), {0, y, 800, S}, QStringLiteral("SAYI"), kKalin);
  r->kutu(QStringLiteral("fldSayi"), {800, y, 3000, S});
  r->degerler.insert(QStringLiteral("fldSayi"), v(kirp(k.value(QStringLiteral("txtSayi")))));
  // The approver's block takes the right 4500 of the page and starts on the same row as the
  // reference number, so y moves on only after both are placed.
  r->yazi(QStringLiteral("lblOnaylayan"), {W - 4500, y, 4500, S}, QStringLiteral("ONAYLAYAN AMİRİN"),
          {.size = 9, .bold = true, .hAlign = rpt::HAlign::Center});
  y += S;
  // The date of approval is left as dots for the approver to fill in; no entry is made for it.
  r->kutu(QStringLiteral("fldOnayTarihi"), {W - 4500, y, 4500, S}, {.size = 9, .hAlign = rpt::HAlign::Center}, kTarihNoktalari);
  y += S;
  r->yazi(QStringLiteral("lblItaAdi"), {W - 4500, y, 1500, S}, QStringLiteral("Adı ve Soyadı"), kKucuk);
  r->kutu(QStringLiteral("fldItaAmiriAdi"), {W - 3000, y, 3000, S});
  r->degerler.insert(QStringLiteral("fldItaAmiriAdi"), v(kirp(k.value(QStringLiteral("TxtItaAmiriAdi")))));
  y += S;
  r->yazi(QStringLiteral("lblItaGorevi"), {W - 4500, y, 1500, S}, QStringLiteral("Görevi"), kKucuk);
  r->kutu(QStringLiteral("fldItaAmiriUnvani"), {W - 3000, y, 3000, S});
  r->degerler.insert(QStringLiteral("fldItaAmiriUnvani"), v(kirp(k.value(QStringLiteral("TxtItaAmiriUnvani")))));
  y += S;
  // With the rows as they are, y ends at 12300 and the header is 12400 high. Being taken from y,
  // the height follows any row added above.
  r->pageHeader().height = y + 100;
  r->detail().height = 0;
  r->pageFooter().height = 0;
  return r;
}

// ---- actIzinYazisi -----------------------------------------------------------------------------

std::unique_ptr<rpt::Report> actIzinYazisi(const Donem& donem, const Belge& belge) {
  // The covering letter prints the boxes as they stand and does not look for the person's row. Its
  // wording is fixed to annual leave; belge.tur is not read. "IzinYazisi" is the name its toolbar
  // passes on, where the two forms use "IzinFormu".
  auto r = std::make_unique<Form>(QStringLiteral("actIzinYazisi"), QStringLiteral("İzin Yazısı"), QStringLiteral("IzinYazisi"));
  r->page().paperSize = rpt::A4;
  r->page().margins = {1300, 1200, 500, 0};
  const Kutular& k = belge.kutular;
  // The left margin is wider here, so W is smaller: 1300 + 10100 + 500 = 11900, the same sum as on
  // the other portrait form.
  const int W = 10100, S = 320;
  const QStringList baslik = ResmiBaslik(MGenel::NullToTrimmedString(
      donem.BordroDb.lookup(QStringLiteral("SELECT Sb_Baslik FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {donem.Ay})));
  // Four boxes are placed even for a shorter heading, so the letter below starts at 4 * 320 + 400
  // = 1680 whatever the heading's length.
  for (int i = 0; i < 4; ++i) {
    r->kutu(QStringLiteral("fldResmiBaslik%1").arg(i + 1), {0, i * S, W, S}, {.size = 11, .bold = true, .hAlign = rpt::HAlign::Center});
    r->degerler.insert(QStringLiteral("fldResmiBaslik%1").arg(i + 1), baslik[i]);
  }
  int y = 4 * S + 400;
  r->yazi(QStringLiteral("lblSayi"), {0, y, 1000, S}, QStringLiteral("Sayı    : "), {.size = 10});
  r->kutu(QStringLiteral("fldSayi"), {1000, y, 5000, S}, {.size = 10});
  r->kutu(QStringLiteral("fldTarih"), {W - 2000, y, 2000, S}, {.size = 10, .hAlign = rpt::HAlign::Right});
  y += S;
  r->yazi(QStringLiteral("lblKonu"), {0, y, 1000, S}, QStringLiteral("Konu    : "), {.size = 10});
  r->kutu(QStringLiteral("fldKonu"), {1000, y, 5000, S}, {.size = 10});
  r->degerler.insert(QStringLiteral("fldSayi"), k.value(QStringLiteral("txtSayi")));
  r->degerler.insert(QStringLiteral("fldKonu"), k.value(QStringLiteral("txtKonu")));
  r->degerler.insert(QStringLiteral("fldTarih"), k.value(QStringLiteral("TxtTarih")));
  y += 2 * S + 300;
  // Two lines for the addressee; of their boxes only the first is among the remembered ones.
  for (int i = 1; i <= 2; ++i) {
    r->kutu(QStringLiteral("fldGonderilecegiYer%1").arg(i), {0, y, W, S}, {.size = 11, .bold = true, .hAlign = rpt::HAlign::Center});
    r->degerler.insert(QStringLiteral("fldGonderilecegiYer%1").arg(i), k.value(QStringLiteral("txtGonderilecegiYer%1").arg(i)));
    y += S;
  }
  y += 500;
  const rpt::TextStyle metin{.size = 11};
  const rpt::TextStyle alan{.size = 11, .bold = true};
  // The letter's sentence runs over three rows of labels and bold boxes set edge to edge: here the
  // words end at 1900, the duty at 4700, and the name takes the rest. To widen one piece, the
  // start of those after it has to move as well.
  r->yazi(QStringLiteral("lblKurumumuz"), {700, y, 1200, S}, QStringLiteral("Kurumumuz"), metin);
  r->kutu(QStringLiteral("fldGorevi"), {1900, y, 2800, S}, alan);
  r->kutu(QStringLiteral("fldAdiSoyadi"), {4700, y, W - 4700, S}, alan);
  y += S + 40;
  r->kutu(QStringLiteral("fldBaslangicTarihi"), {0, y, 1400, S}, alan);
  r->yazi(QStringLiteral("lblItibaren"), {1400, y, 2100, S}, QStringLiteral("tarihinden itibaren"), metin);
  r->kutu(QStringLiteral("fldIzinSuresi"), {3500, y, 600, S}, {.size = 11, .bold = true, .hAlign = rpt::HAlign::Center});
  r->yazi(QStringLiteral("lblSenelik"), {4100, y, 3300, S}, QStringLiteral("gün senelik izin kullanarak"), metin);
  r->kutu(QStringLiteral("fldDonusTarihi"), {7400, y, 1400, S}, alan);
  y += S + 40;
  r->yazi(QStringLiteral("lblGelerek"), {0, y, 3000, S}, QStringLiteral("tarihinde gelerek görevine"), metin);
  r->yazi(QStringLiteral("lblBasladi"), {3000, y, 2000, S}, QStringLiteral("başlamıştır."), metin);
  // These boxes differ from their controls only in the prefix, "txt" for "fld". The name does not
  // follow that pattern, its box being txtAdi, and is entered on its own below.
  for (const char* a : {"Gorevi", "BaslangicTarihi", "IzinSuresi", "DonusTarihi"}) {
    const QString kutu = a == QLatin1String("Gorevi") ? QStringLiteral("txtGorevi") : QStringLiteral("txt") + QString::fromLatin1(a);
    r->degerler.insert(QStringLiteral("fld") + QString::fromLatin1(a), k.value(kutu));
  }
  r->degerler.insert(QStringLiteral("fldAdiSoyadi"), k.value(QStringLiteral("txtAdi")));
  y += S + 200;
  r->yazi(QStringLiteral("lblGeregi"), {700, y, 4000, S}, QStringLiteral("Gereğini arz ederim."), metin);
  y += 3 * S;
  // Both signature boxes are placed from the same y, the title one row lower; the step of three
  // rows after them covers the two and leaves one free.
  r->kutu(QStringLiteral("fldItaAmiriAdi"), {W - 4000, y, 4000, S}, {.size = 11, .hAlign = rpt::HAlign::Center});
  r->kutu(QStringLiteral("fldItaAmiriUnvani"), {W - 4000, y + S, 4000, S}, {.size = 11, .hAlign = rpt::HAlign::Center});
  r->degerler.insert(QStringLiteral("fldItaAmiriAdi"), k.value(QStringLiteral("TxtItaAmiriAdi")));
  r->degerler.insert(QStringLiteral("fldItaAmiriUnvani"), k.value(QStringLiteral("TxtItaAmiriUnvani")));
  y += 3 * S;
  r->yazi(QStringLiteral("lblEki"), {0, y, 3000, S}, QStringLiteral("Eki : 1 Adet"), {.size = 10});
  // The last label starts at 7240, so the header ends with its row at 7560.
  r->pageHeader().height = y + S;
  r->detail().height = 0;
  r->pageFooter().height = 0;
  return r;
}

}  // namespace IzinFormu
