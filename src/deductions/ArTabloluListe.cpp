#include "deductions/ArTabloluListe.h"

#include "common/Okuyucular.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace TabloluListe {

OnayAdlari DesenOnayAdlari() {
  return {{QStringLiteral("Label4"), QStringLiteral("LblMutemetAdiSoyadi"), QStringLiteral("LblMutemetUnvani")},
          {QStringLiteral("Label5"), QStringLiteral("LblTahakkukAmiri"), QStringLiteral("LblTahakkukAmiriUnvani")},
          {QStringLiteral("fldOnay31"), QStringLiteral("fldOnay32"), QStringLiteral("fldOnay33")},
          {QStringLiteral("fldOnay41"), QStringLiteral("fldOnay42"), QStringLiteral("fldOnay43")}};
}

OnayAdlari RaporOnayAdlari() {
  return {{QStringLiteral("LblMutemet"), QStringLiteral("TxtMutemetAdi"), QStringLiteral("TxtMutemetUnvani")},
          {QStringLiteral("LblTahakkukMemuru"), QStringLiteral("TxtTahakkukMemuru"), QStringLiteral("TxtTahakkukUnvani")},
          {QStringLiteral("fldOnay31"), QStringLiteral("fldOnay32"), QStringLiteral("fldOnay33")},
          {QStringLiteral("fldOnay41"), QStringLiteral("fldOnay42"), QStringLiteral("fldOnay43")}};
}

}  // namespace TabloluListe

using namespace TabloluListe;

namespace {

constexpr int kBaslikYuksekligi = 330;
constexpr int kBilgiSatiri = 255;
constexpr int kSutunBasligi = 510;  // three lines of a heading
constexpr int kEtiketGenisligi = 1900;

}  // namespace

ArTabloluListe::ArTabloluListe(Tasarim tasarim, const Donem& donem, const mvx::grid::Sheet& tablo,
                               const mvx::liste::OnayMetinleri& onaylar)
    : mvx::liste::ListeRaporu(tasarim.ad),
      tasarim_(std::move(tasarim)),
      donem_(donem),
      tablo_(&tablo),
      onaylar_(onaylar),
      basimTarihi_(QDate::currentDate()) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  tabloyuOku(&tablo);
  tasarla();
}

rpt::Control& ArTabloluListe::etiket(rpt::Section& s, const QString& ad, const QRect& r, const QString& metin,
                                     bool kalin, rpt::HAlign hiza, double boy) {
  rpt::Control& c = s.addLabel(ad, r, metin);
  c.font.size = boy > 0 ? boy : tasarim_.yazi;
  c.font.bold = kalin;
  c.hAlign = hiza;
  c.vAlign = rpt::VAlign::Middle;
  c.wordWrap = false;
  return c;
}

rpt::Control& ArTabloluListe::kutu(rpt::Section& s, const QString& ad, const QRect& r, rpt::HAlign hiza, double boy) {
  rpt::Control& c = s.addText(ad, r);
  c.font.size = boy > 0 ? boy : tasarim_.yazi;
  c.hAlign = hiza;
  c.vAlign = rpt::VAlign::Middle;
  c.wordWrap = false;
  return c;
}

int ArTabloluListe::onayBloklariEkle(rpt::Section& s, const OnayAdlari& adlar, int y) {
  if (adlar.isEmpty()) return y;
  const int n = int(adlar.size());
  const int w = genislik_ / n;
  for (int k = 0; k < n; ++k)
    for (int i = 0; i < 3; ++i)
      etiket(s, adlar.at(k)[size_t(i)], {k * w, y + i * kBilgiSatiri, w, kBilgiSatiri}, QString(), i == 0,
             rpt::HAlign::Center);
  return y + 3 * kBilgiSatiri;
}

QString ArTabloluListe::KurumSaymanlikAdi(const Donem& donem) {
  try {
    return MGenel::NullToTrimmedString(donem.BordroDb.lookup(
        QStringLiteral("SELECT Sb_Kurum_Saymanlik_Adi FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {donem.Ay}));
  } catch (const std::exception&) {
    return {};
  }
}

void ArTabloluListe::sarilanSutunlar(std::initializer_list<const char*> alanlar) {
  for (const char* ad : alanlar) ctl(QString::fromUtf8(ad)).wordWrap = true;
}

int ArTabloluListe::sutunX(const QString& alan) const {
  int x = 0;
  for (const Sutun& s : tasarim_.sutunlar) {
    if (s.alan.compare(alan, Qt::CaseInsensitive) == 0) return x;
    x += s.genislik;
  }
  return -1;
}

void ArTabloluListe::tasarla() {
  const Tasarim& t = tasarim_;
  page().paperSize = t.kagit;
  page().orientation = t.yon;
  page().margins = t.kenarlar;
  static_cast<rpt::PageSettings&>(printer()) = page();
  genislik_ = page().pageTwips().width() - t.kenarlar.left - t.kenarlar.right;
  int tabloGenisligi = 0;
  for (const Sutun& s : t.sutunlar) tabloGenisligi += s.genislik;
  const int W = genislik_;

  // ---- page header ----
  rpt::Section& ph = pageHeader();
  etiket(ph, t.baslikAdi, {1500, 0, W - 3000, kBaslikYuksekligi}, t.baslik, true, rpt::HAlign::Center, 11);
  if (!t.sayfaAdi.isEmpty()) {
    etiket(ph, QStringLiteral("lblSayfa"), {W - 1500, 0, 800, kBilgiSatiri}, t.sayfaEtiketi, true, rpt::HAlign::Right);
    kutu(ph, t.sayfaAdi, {W - 700, 0, 700, kBilgiSatiri}).summaryType = rpt::SummaryType::PageNumber;
  }
  int satirSayisi = 0;
  for (const UstBilgi& b : t.ustBilgiler) satirSayisi = std::max(satirSayisi, b.satir + 1);
  const int bilgiY = kBaslikYuksekligi + 90;
  for (const UstBilgi& b : t.ustBilgiler) {
    const int x = b.yarim == 0 ? 0 : W / 2;
    const int y = bilgiY + b.satir * kBilgiSatiri;
    etiket(ph, b.etiketAdi, {x, y, kEtiketGenisligi, kBilgiSatiri}, b.etiket, true);
    kutu(ph, b.alan, {x + kEtiketGenisligi, y, (b.tam ? W - x : W / 2) - kEtiketGenisligi - 60, kBilgiSatiri});
  }
  ekUstY_ = bilgiY + satirSayisi * kBilgiSatiri + 60;
  const int basliklarY = ekUstY_ + t.ekUstYukseklik;
  int x = 0;
  for (const Sutun& s : t.sutunlar) {
    rpt::Control& c = etiket(ph, s.baslikAdi.isEmpty() ? QStringLiteral("lbl") + s.alan : s.baslikAdi,
                             {x, basliklarY, s.genislik, kSutunBasligi}, s.baslik, true, rpt::HAlign::Center);
    c.wordWrap = true;
    c.border = {true, true, true, true, 15};
    x += s.genislik;
  }
  ph.height = basliklarY + kSutunBasligi;

  // ---- the page groups ----
  auto [gh, gf] = sayfaGrubuEkle();
  gh.height = 0;

  // ---- detail ----
  rpt::Section& d = detail();
  d.height = t.satirYuksekligi;
  x = 0;
  for (const Sutun& s : t.sutunlar) {
    rpt::Control& c = kutu(d, s.alan, {x, 0, s.genislik, t.satirYuksekligi}, s.hiza);
    c.border = {true, false, true, true, 15};
    // Every box of a line takes the height of the line, so that a text wrapped onto a second
    // line (a long name) keeps the rules of the row aligned.
    c.canGrow = true;
    x += s.genislik;
    if (!s.toplamAlani.isEmpty()) toplamAlanlari_ << s.toplamAlani;
  }
  toplamlar_.assign(size_t(toplamAlanlari_.size()), Para());
  satirTutarlari_.assign(size_t(toplamAlanlari_.size()), std::nullopt);
  d.onAfterPrint = [this] {
    for (size_t i = 0; i < toplamlar_.size(); ++i)
      if (satirTutarlari_[i]) toplamlar_[i] += *satirTutarlari_[i];
    if (!tasarim_.icindekilerAlani.isEmpty()) addTocEntry(ctl(tasarim_.icindekilerAlani).text);
    satirBasildi();
  };

  // ---- group footer: the running totals (and the approvals) ----
  int gfY = 0;
  if (!toplamAlanlari_.isEmpty()) {
    int ilkToplamX = -1;
    x = 0;
    for (const Sutun& s : t.sutunlar) {
      if (!s.toplamAlani.isEmpty()) {
        if (ilkToplamX < 0) ilkToplamX = x;
        rpt::Control& c = kutu(gf, s.toplamAlani, {x, 0, s.genislik, t.satirYuksekligi + 30}, rpt::HAlign::Right);
        c.font.bold = true;
        c.border = {true, true, true, true, 15};
      }
      x += s.genislik;
    }
    rpt::Control& baslik = etiket(gf, t.toplamBasligiAdi, {0, 0, ilkToplamX, t.satirYuksekligi + 30}, t.toplamBasligi,
                                  true, rpt::HAlign::Right);
    baslik.border = {true, true, true, true, 15};
    gfY = t.satirYuksekligi + 30;
  } else {
    // Closes the ruled lines of the page's last row.
    gf.addLine(QStringLiteral("linAlt"), {0, 0}, {tabloGenisligi, 0});
  }
  auto kapanis = [&](rpt::Section& s, int y) {
    const int w = t.kapanisMetni2.isEmpty() ? W : W / 2;
    etiket(s, t.kapanisAdi, {0, y, w, kBilgiSatiri}, t.kapanisMetni, true);
    if (!t.kapanisMetni2.isEmpty()) etiket(s, t.kapanisAdi2, {W / 2, y, W / 2, kBilgiSatiri}, t.kapanisMetni2, true);
  };
  if (t.kapanisYeri == Yer::GrupAltligi) {
    kapanis(gf, gfY + 90);
    gfY += 90 + kBilgiSatiri;
  }
  if (t.onayYeri == Yer::GrupAltligi) {
    if (!t.onayTarihiAdi.isEmpty()) kutu(gf, t.onayTarihiAdi, {W - 1500, gfY + 90, 1500, kBilgiSatiri}, rpt::HAlign::Right);
    gfY = onayBloklariEkle(gf, t.onayAdlari, gfY + 90 + kBilgiSatiri);
  }
  gf.height = gfY + 60;
  gf.onFormat = [this] {
    for (int i = 0; i < toplamAlanlari_.size(); ++i)
      ctl(toplamAlanlari_.at(i)).text = MGenel::FormatAmount(QVariant::fromValue(toplamlar_[size_t(i)]));
  };

  // ---- report footer ----
  rpt::Section& rf = reportFooter();
  int rfY = 0;
  if (t.kapanisYeri == Yer::RaporAltligi) {
    kapanis(rf, 150);
    rfY = 150 + kBilgiSatiri;
  }
  if (t.onayYeri == Yer::RaporAltligi) {
    if (!t.onayTarihiAdi.isEmpty()) kutu(rf, t.onayTarihiAdi, {W - 1500, rfY + 90, 1500, kBilgiSatiri}, rpt::HAlign::Right);
    rfY = onayBloklariEkle(rf, t.onayAdlari, rfY + 90 + kBilgiSatiri);
  }
  raporAltligiY_ = rfY;
  rf.height = rfY > 0 ? rfY + 60 : 0;

  pageFooter().height = 0;
  pageFooter().visible = false;
  reportHeader().height = 0;
}

Para ArTabloluListe::toplam(const QString& toplamAlani) const {
  const qsizetype i = toplamAlanlari_.indexOf(toplamAlani);
  return i < 0 ? Para() : toplamlar_[size_t(i)];
}

void ArTabloluListe::onaylariYaz() {
  for (int k = 0; k < tasarim_.onayAdlari.size(); ++k)
    for (int i = 0; i < 3; ++i)
      if (rpt::Control* c = control(tasarim_.onayAdlari.at(k)[size_t(i)])) c->text = onaylar_.satir(k + 1, i + 1);
}

void ArTabloluListe::listeBasladi() {
  SayfaAyarlariniUygula(*this);
  printer().renderMode = 1;
  printer().printQuality = -2;
  std::fill(toplamlar_.begin(), toplamlar_.end(), Para());
  onaylariYaz();
  if (!tasarim_.onayTarihiAdi.isEmpty())
    ctl(tasarim_.onayTarihiAdi).text = basimTarihi_.toString(QStringLiteral("dd.MM.yyyy"));
  baslat();
}

bool ArTabloluListe::satirDoldur(int satir) {
  for (int i = 0; i < detail().count(); ++i) detail().at(i).text.clear();
  std::fill(satirTutarlari_.begin(), satirTutarlari_.end(), std::nullopt);
  return doldur(satir);
}

void ArTabloluListe::yaz(const QString& alan, const QString& metin) { ctl(alan).text = metin; }

void ArTabloluListe::tutarYaz(const QString& alan, const Para& tutar) {
  ctl(alan).text = MGenel::FormatAmount(QVariant::fromValue(tutar));
  for (const Sutun& s : tasarim_.sutunlar)
    if (!s.toplamAlani.isEmpty() && s.alan.compare(alan, Qt::CaseInsensitive) == 0)
      satirTutarlari_[size_t(toplamAlanlari_.indexOf(s.toplamAlani))] = tutar;
}

void ArTabloluListe::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void ArTabloluListe::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, tasarim_.aktarmaAdi);
}

void ArTabloluListe::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

void ArTabloluListe::viewerResized() { requestMaximized(); }
