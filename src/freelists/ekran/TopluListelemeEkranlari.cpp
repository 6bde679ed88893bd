/*
 * Lets the user pick lists from a fixed catalogue, run them and preview the pages as one report,
 * for the persons of one institution or for a set of ticked institutions. The base form holds the
 * catalogue grid, the list buttons, the options and the progress frame; the two derived forms add
 * their own grid on the left and supply calistir(). The print button and the list buttons both end
 * in calistirVeGoster(), which reads the options, runs calistir() under the progress frame and
 * passes the report on. Grid row i, Cmd_Liste[i] and slot i of a Katalog stand for the same list,
 * so the rows must keep their order.
 */
#include "freelists/ekran/TopluListelemeEkranlari.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/ekran/AyaBagli.h"
#include "common/ekran/FormProcedures.h"
#include "common/ekran/Komut.h"
#include "common/ekran/KurumSecimCercevesi.h"
#include "common/ekran/ListeFormu.h"
#include "deductions/ekran/MaasSecenekKutulari.h"
#include "payrolls/BordroOrtak.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/ProgressPicture.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using TopluListeleme::Katalog;

namespace {
// Columns of the catalogue grid, counted from 1; the header texts given to SecimTablosuHazirla()
// follow the same order.
enum { kAd = 1, kNusha = 2, kSec = 3 };
}  // namespace

// ---- TopluListelemeFormu ---------------------------------------------------------------------

TopluListelemeFormu::TopluListelemeFormu(const EkranHaklari& haklar, const QString& formAdi, const QString& baslik,
                                         bool kurumCubugu, QWidget* parent)
    : QDialog(parent), haklar_(haklar), formAdi_(formAdi), listeSecimi_(listeler_, kSec) {
  // listeSecimi_ was just built on listeler_ in the initializer list, so listeler_ has to stay
  // declared before it in the class.
  setObjectName(formAdi);
  Kabuk::AyaBagli(this);  // the working month's lists: a month change opens it anew
  setWindowTitle(genelmodule::FormCaption(baslik));
  auto* ana = new QVBoxLayout(this);
  // The upper row starts with the tabs' column alone; solaEkle() later puts the derived form's
  // grid in front of it.
  ust_ = new QHBoxLayout;
  ana->addLayout(ust_, 1);
  auto* sag = new QVBoxLayout;
  ust_->addLayout(sag, 1);

  // The catalogue: 19 fixed rows; the copies column takes whole numbers 0 to 255.
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  vspListeler_ = new mvx::grid::GridView(SSTab1);
  vspListeler_->setObjectName(QStringLiteral("vspListeler"));
  vspListeler_->setSheet(&listeler_);
  Bordrolar::SecimTablosuHazirla(listeler_, {QStringLiteral("Listeler"), QStringLiteral("Nüsha"), QStringLiteral("Seç")}, kSec,
                                 {kNusha});
  // The copies can be typed over; what is typed is checked again by NushaOku() when katalog()
  // reads the grid.
  listeler_.setLocked(CellRange::column(kNusha), false);
  listeler_.setFormat(CellRange::column(kNusha), CellFormat::number(0, 0, 255, false));
  listeler_.setColWidth(kAd, 34);
  listeler_.setColWidth(kNusha, 6);
  listeler_.setColWidth(kSec, 4);
  listeSecimi_.setSiralanabilirSonSutun(0);  // the row is the list: never sorted
  for (int i = 1; i <= TopluListeleme::kSatirSayisi; ++i) {
    // The cells are filled through r, but katalog() and katalogGoster() reach the same row through
    // i. Both agree because the rows are appended in catalogue order to an empty grid.
    const int r = listeSecimi_.satirEkle(TopluListeleme::Satir(i).varsayilanIsaretli);
    listeler_.setText(r, kAd, TopluListeleme::Satir(i).ad);
    listeler_.setText(r, kNusha, QStringLiteral("1"));
    if (!TopluListeleme::ListeBul(i)) {  // greyed: the program has no list for the row
      listeler_.setLocked(CellRange::row(r), true);
      listeler_.setForeColor(CellRange::row(r), QColor(Qt::gray));
    }
  }
  new mvx::liste::ListeSecimBaglayici(vspListeler_, listeSecimi_);
  SSTab1->addTab(vspListeler_, QStringLiteral("Toplu Seçim"));

  auto* tekTek = new QWidget(SSTab1);
  auto* dugmeler = new QGridLayout(tekTek);
  // Slot 0 gets a hidden button so that the index of Cmd_Liste equals the catalogue row, which
  // starts at 1.
  Cmd_Liste[0] = mvx::ui::namedButton(tekTek, QStringLiteral("Cmd_Liste0"), QStringLiteral("BOŞ"));
  Cmd_Liste[0]->hide();
  for (int i = 1; i <= TopluListeleme::kSatirSayisi; ++i) {
    QPushButton* d = mvx::ui::namedButton(tekTek, QStringLiteral("Cmd_Liste%1").arg(i), TopluListeleme::Satir(i).dugme);
    // In a QDialog a push button is an auto-default one, so without this the Enter key could start
    // a list.
    d->setAutoDefault(false);
    d->setEnabled(TopluListeleme::ListeBul(i) != nullptr);
    d->setVisible(TopluListeleme::Satir(i).dugmeGorunur);
    // Ten buttons to a column: row 1 lands at grid row 0, column 0; row 10 at 9, 0; row 11 at 0,
    // 1; row 19 at 8, 1.
    dugmeler->addWidget(d, (i - 1) % 10, (i - 1) / 10);
    connect(d, &QPushButton::clicked, this, [this, i] { Cmd_Liste_Click(i); });
    Cmd_Liste[size_t(i)] = d;
  }
  // Grid row 10 lies below the last button row, 9, and takes the spare height, which keeps the
  // buttons together at the top.
  dugmeler->setRowStretch(10, 1);
  SSTab1->addTab(tekTek, QStringLiteral("Tek Tek Seçim"));
  SSTab1->setCurrentIndex(0);
  sag->addWidget(SSTab1, 1);

  // The salary-kind options handed to every list.
  MaasSecenekKutulari::Kutular k;
  k.kistelYazisi = QStringLiteral("Kıstel");
  k.terfi = true;
  k.ekders = true;
  k.ekdersAyi = false;
  k.tekCerceve = true;
  // The boxes are given secenekler_, the member that the derived forms' calistir() passes on;
  // oku() has to run before a run uses it.
  kaynak = new MaasSecenekKutulari(this, durum().donem, secenekler_, k);
  kaynak->Chk_Maas->setText(QStringLiteral("N.Maaş"));
  kaynak->chk_Terfi->setText(QStringLiteral("Terfi"));
  kaynak->chk_EkDers->setText(QStringLiteral("Ek Ders"));
  kaynak->chk_Fark->setText(QStringLiteral("Fark Dahil"));
  for (QWidget* c : kaynak->cerceveler()) sag->addWidget(c);

  ilerleme_ = new mvx::liste::ListeIlerlemeCercevesi(kurumCubugu, this);
  // The list bar, above the person bar.
  if (auto* l = qobject_cast<QVBoxLayout*>(ilerleme_->layout())) {
    lblListeIsmi_ = new QLabel(QStringLiteral("Liste Bilgisi"), ilerleme_);
    lblListeIsmi_->setObjectName(QStringLiteral("lblListeIsmi"));
    PicListeStatus_ = new mvx::ui::ProgressPicture(ilerleme_);
    PicListeStatus_->setObjectName(QStringLiteral("PicListeStatus"));
    // Both inserts use the same index, so the second pushes the first down. With the person label
    // at 2, the bar goes to 2, then the list label takes 2: the order ends as list label 2, bar 3,
    // person label 4.
    const int i = l->indexOf(ilerleme_->kisiEtiketi());
    l->insertWidget(i, PicListeStatus_);
    l->insertWidget(i, lblListeIsmi_);
  }
  ana->addWidget(ilerleme_);

  auto* alt = new QHBoxLayout;
  alt->addStretch(1);
  Yazdir = mvx::ui::namedButton(this, QStringLiteral("Yazdir"), QStringLiteral("&Liste Al"));
  QPushButton* cikis = mvx::ui::namedButton(this, QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));
  alt->addWidget(Yazdir);
  alt->addWidget(cikis);
  ana->addLayout(alt);
  connect(Yazdir, &QPushButton::clicked, this, &TopluListelemeFormu::Yazdir_Click);
  connect(cikis, &QPushButton::clicked, this, &QDialog::close);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindCaptionKeys();
  davranis_->bindKey(QKeyCombination(Qt::Key_F7), Yazdir);
}

TopluListelemeFormu::~TopluListelemeFormu() = default;

// Index 0 is left of the tabs' column; both have stretch 1, so they are given equal shares of the
// width.
void TopluListelemeFormu::solaEkle(QWidget* w) { ust_->insertWidget(0, w, 1); }

// Reads the rows from the top and stops at the first copies cell that NushaOku() rejects;
// hataliSatir is written in that case alone and may be null. Slot 0 of the result keeps its
// default, as rows start at 1. A ticked row 4 with "3" copies gives k[4] = {3, true}.
std::optional<Katalog> TopluListelemeFormu::katalog(QString* hataliSatir) const {
  Katalog k;
  for (int i = 1; i <= TopluListeleme::kSatirSayisi; ++i) {
    const std::optional<int> n = TopluListeleme::NushaOku(listeler_.text(i, kNusha));
    if (!n) {
      if (hataliSatir) *hataliSatir = listeler_.text(i, kAd);
      return std::nullopt;
    }
    k[size_t(i)] = {*n, listeler_.isTicked(i, kSec)};
  }
  return k;
}

// The reverse of katalog(): overwrites the copies and the tick of each catalogue row, the tick as
// the text "1" or "0". The list names are left as the constructor set them.
void TopluListelemeFormu::katalogGoster(const Katalog& katalog) {
  for (int i = 1; i <= TopluListeleme::kSatirSayisi; ++i) {
    listeler_.setText(i, kNusha, QString::number(katalog[size_t(i)].nusha));
    listeler_.setText(i, kSec, katalog[size_t(i)].isaretli ? QStringLiteral("1") : QStringLiteral("0"));
  }
}

// The returned function holds this form's pointer, so it must not be called after the form is
// gone. It does nothing when the constructor made no list bar. A ratio of 0 or less also sets the
// last argument of DrawProgress(), which is how calistirVeGoster() resets the bar after a run.
TopluListeleme::ListeCubugu TopluListelemeFormu::listeCubugu() {
  return [this](const QString& metin, double oran) {
    if (!lblListeIsmi_) return;
    lblListeIsmi_->setText(metin);
    Genel_Module_1::DrawProgress(PicListeStatus_, oran, oran <= 0);
  };
}

// Checks the copies, stores the catalogue where the form allows it, then runs the ticked rows. The
// order matters: an unreadable copies cell stops before anything is stored, and a failed store
// stops before anything is run.
void TopluListelemeFormu::Yazdir_Click() {
  if (ilerleme_->calisiyor()) return;
  QString hatali;
  const std::optional<Katalog> k = katalog(&hatali);
  if (!k) {
    mvx::ui::warning(QStringLiteral("Nüsha sayısı 0 ile 255 arasında bir tam sayı olmalıdır: %1").arg(hatali), {}, this);
    return;
  }
  if (katalogSaklanir() && !Komut::Calistir(formAdi_ + QStringLiteral(":KatalogKaydet"), [&] {
        TopluListeleme::KatalogKaydet(durum().SabitDb, formAdi_, *k);
      }, Komut::HataDavranisi::DevamEdilebilir, this))
    return;
  // Pairs of row and copies in catalogue order: with rows 2 (3 copies) and 5 (1 copy) ticked this
  // is {2, 3}, {5, 1}. With nothing ticked the run still starts, with an empty list.
  QList<std::pair<int, int>> satirlar;
  for (int i = 1; i <= TopluListeleme::kSatirSayisi; ++i)
    if ((*k)[size_t(i)].isaretli) satirlar << std::pair{i, (*k)[size_t(i)].nusha};
  calistirVeGoster(satirlar, false, Yazdir);
}

// Runs a single list whatever its tick and copies say. The test on ListeBul() also covers direct
// calls, since the method is public and a disabled button does not guard it. Where the catalogue
// is stored as well, an unreadable copies cell just skips the storing, because this run does not
// use that column; a store that fails ends the click.
void TopluListelemeFormu::Cmd_Liste_Click(int satir) {
  if (ilerleme_->calisiyor() || !TopluListeleme::ListeBul(satir)) return;
  if (tekteKatalogSaklanir_ && katalogSaklanir()) {
    if (const std::optional<Katalog> k = katalog())
      if (!Komut::Calistir(formAdi_ + QStringLiteral(":KatalogKaydet"),
                           [&] { TopluListeleme::KatalogKaydet(durum().SabitDb, formAdi_, *k); },
                           Komut::HataDavranisi::DevamEdilebilir, this))
        return;
  }
  // The list holds exactly one pair, which calistir() may rely on when tek is true.
  calistirVeGoster({{satir, 1}}, true, Cmd_Liste[size_t(satir)]);
}

// Shared end of both buttons. The result comes back through s, which the inner functions fill by
// reference while the progress frame runs them; Komut::Calistir() reports through its return value
// whether calistir() got through.
void TopluListelemeFormu::calistirVeGoster(const QList<std::pair<int, int>>& satirlar, bool tek, QPushButton* dugme) {
  // Has to come before the run, so that calistir() sees the boxes as they stand now and not as
  // they were at the previous run.
  kaynak->oku();
  TopluListeleme::Sonuc s;
  const bool tamam = ilerleme_->calistir(dugme, [&] {
    return Komut::Calistir(formAdi_ + QStringLiteral(":ListeleriYazdir"), [&] { s = calistir(satirlar, tek); },
                           Komut::HataDavranisi::DevamEdilebilir, this);
  });
  listeCubugu()(QString(), 0);
  // A failed or cancelled run, or one that made no report, ends without a preview.
  if (!tamam || s.iptalEdildi || !s.rapor) return;
  if (!s.hatalar.isEmpty())
    mvx::ui::warning(QStringLiteral("Hazırlanamayan listeler (sayfaları eklenmedi):\n") + s.hatalar.join(u'\n'), {}, this);
  // The report is handed over with its ownership, so s.rapor must not be used after this point.
  if (onizleyici_)
    onizleyici_(std::move(s.rapor), this);
  else
    rpt::ReportViewer::showReport(std::move(s.rapor), this);
}

void TopluListelemeFormu::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Adds the maximised flag to the state the window already has instead of replacing it.
  setWindowState(windowState() | Qt::WindowMaximized);
}

void TopluListelemeFormu::closeEvent(QCloseEvent* event) {
  // When the progress frame has dealt with the event, QDialog's handler must not run, as it would
  // go on to close the dialog.
  if (ilerleme_->kapanisiDurdur(event)) return;
  QDialog::closeEvent(event);
}

// ---- frmTopluListeleme -----------------------------------------------------------------------

frmTopluListeleme::frmTopluListeleme(const EkranIstegi& istek, QWidget* parent)
    : TopluListelemeFormu(istek.haklar, TopluListeleme::kListeAdi, TopluListeleme::kBaslik, false, parent ? parent : istek.sahip),
      motor_(durum().donem),
      acan_(durum().AcilanFormAdi) {
  using M = TopluListeleme::Motor;
  // The result is not looked at: if loading fails, the form still opens, with the persons that
  // were loaded. The opener's name was copied into acan_ before this, so a later change of
  // AcilanFormAdi does not reach this form.
  Komut::Calistir(formAdi_ + QStringLiteral(":PersonelYukle"), [this] { motor_.PersonelYukle(); });
  auto* sol = new QWidget(this);
  auto* solDuzen = new QVBoxLayout(sol);
  solDuzen->setContentsMargins(0, 0, 0, 0);
  vspPersonel_ = new mvx::grid::GridView(sol);
  vspPersonel_->setObjectName(QStringLiteral("vspPersonel"));
  // The grid shows the engine's own sheet, so a tick set on screen is at once in the data motor_
  // works with; nothing is copied back before a run.
  vspPersonel_->setSheet(&motor_.personel());
  motor_.secim().setSiralanabilirSonSutun(M::sGorev);
  auto* baglayici = new mvx::liste::ListeSecimBaglayici(vspPersonel_, motor_.secim());
  solDuzen->addWidget(vspPersonel_, 1);
  auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), sol);
  siralama->setObjectName(QStringLiteral("fraSiralama"));
  auto* sd = new QHBoxLayout(siralama);
  // Object name, then caption and the column to sort by. The captions hold Turkish letters and are
  // read as UTF-8 below, the names are plain ASCII.
  const std::pair<const char*, std::pair<const char*, int>> secenekler[] = {
      {"op1", {"Personel No", M::sNo}}, {"op2", {"Vergi No", M::sVergiNo}}, {"op3", {"Adı Soyadı", M::sAdSoyad}},
      {"Op4", {"Soyadı Adı", M::sSoyadAd}}};
  for (const auto& [ad, s] : secenekler) {
    auto* r = new QRadioButton(QString::fromUtf8(s.first), siralama);
    r->setObjectName(QString::fromLatin1(ad));
    sd->addWidget(r);
    baglayici->siralamaSecenegi(r, s.second);
  }
  solDuzen->addWidget(siralama);
  auto* tumu = new QHBoxLayout;
  QPushButton* isaretli = mvx::ui::namedButton(sol, QStringLiteral("Cmd_Isaretli"), QStringLiteral("Tümü İşaretli"));
  QPushButton* isaretsiz = mvx::ui::namedButton(sol, QStringLiteral("Cmd_Isaretsiz"), QStringLiteral("Tümü İşaretsiz"));
  tumu->addStretch(1);
  tumu->addWidget(isaretli);
  tumu->addWidget(isaretsiz);
  solDuzen->addLayout(tumu);
  baglayici->tumuButonlari(isaretli, isaretsiz);
  solaEkle(sol);

  // Driven by a screen over institutions, the catalogue stays at its defaults.
  if (!durum().TopluKurumModu)
    Komut::Calistir(formAdi_ + QStringLiteral(":KatalogOku"),
                    [this] { katalogGoster(TopluListeleme::KatalogOku(durum().SabitDb, formAdi_)); });
  // Opened from the difference or the partial-month salary: that run instead of the normal month.
  if (acan_ == QLatin1String("frmFarkMaas")) {
    kaynak->Chk_Maas->setChecked(false);
    kaynak->chk_Fark->setChecked(true);
  } else if (acan_ == QLatin1String("Form_Kistel_Hesabi")) {
    kaynak->Chk_Maas->setChecked(false);
    kaynak->Chk_Kistel->setChecked(true);
  }
  // The boxes may just have been set by code, so secenekler_ is brought in line with them before
  // the form is used.
  kaynak->oku();
}

// Goes with the constructor, which under the same flag does not read the stored catalogue: the
// defaults shown then must not overwrite it.
bool frmTopluListeleme::katalogSaklanir() const { return haklar_.yazma && !durum().TopluKurumModu; }

// Gives the engine the current options, then takes one of two ways. A single list needs just its
// row number. Otherwise a Katalog is rebuilt from the pairs, so {2, 3} becomes k[2] = {3, true}
// and rows not named keep the default slot.
TopluListeleme::Sonuc frmTopluListeleme::calistir(const QList<std::pair<int, int>>& satirlar, bool tek) {
  motor_.secenekler() = secenekler_;
  if (tek) return TopluListeleme::TekCalistir(motor_, satirlar.first().first, *ilerleme(), listeCubugu());
  Katalog k;
  for (const auto& [satir, nusha] : satirlar) k[size_t(satir)] = {nusha, true};
  return TopluListeleme::TopluCalistir(motor_, k, *ilerleme(), listeCubugu());
}

// ---- frmKrmDigerListeler ---------------------------------------------------------------------

frmKrmDigerListeler::frmKrmDigerListeler(const EkranIstegi& istek, QWidget* parent)
    : TopluListelemeFormu(istek.haklar, TopluListeleme::kKrmListeAdi, TopluListeleme::kKrmBaslik, true,
                          parent ? parent : istek.sahip) {
  // The base TopluKurumModu has already noted the earlier value. It is the first base and so is
  // destroyed last, which keeps the mode on until the dialog part is gone.
  durum().TopluKurumModu = true;
  // With this set the list buttons store the catalogue too. This form keeps the base
  // katalogSaklanir(), which asks for the write right alone; a test on the mode would block it for
  // good, as the form turns the mode on itself.
  tekteKatalogSaklanir_ = true;
  Komut::Calistir(formAdi_ + QStringLiteral(":KurumYukle"), [this] { kurumlar_.KurumYukle(durum().SabitDb, false); });
  mvx::liste::KurumSecimAyarlari a;
  a.yerlesim = mvx::liste::KurumSecimAyarlari::Yerlesim::YalnizIzgara;
  // Built after KurumYukle(), on the selection that kurumlar_ holds; isaretliler() is asked of the
  // same object at each run.
  kurum_ = new mvx::liste::KurumSecimCercevesi(kurumlar_.secim(), a, this);
  kurum_->izgara()->sheet().setColHidden(IcraListeleri::KurumSecimi::kEmail, true);
  kurumlar_.secim().setSiralanabilirSonSutun(IcraListeleri::KurumSecimi::kSec);  // any header sorts
  kurum_->aralikSatiri()->hide();
  auto* tumu = new QHBoxLayout;
  tumu->addStretch(1);
  // The frame's own mark-all buttons go into a new row at the end of its layout, while the range
  // row stays hidden.
  tumu->addWidget(kurum_->isaretliDugmesi());
  tumu->addWidget(kurum_->isaretsizDugmesi());
  if (auto* l = qobject_cast<QBoxLayout*>(kurum_->layout())) l->addLayout(tumu);
  kurum_->yenile();
  solaEkle(kurum_);
  Komut::Calistir(formAdi_ + QStringLiteral(":KatalogOku"),
                  [this] { katalogGoster(TopluListeleme::KatalogOku(durum().SabitDb, formAdi_)); });
}

// tek makes no difference here: a list button sends one pair with one copy, and
// KurumlardaCalistir() takes that like a longer list.
TopluListeleme::Sonuc frmKrmDigerListeler::calistir(const QList<std::pair<int, int>>& satirlar, bool) {
  return TopluListeleme::KurumlardaCalistir(durum().donem, kurumlar_.isaretliler(), secenekler_, satirlar, *ilerleme(), listeCubugu());
}

// ---- registration ----------------------------------------------------------------------------

namespace SerbestListeEkranlari {

// The forms are made without a parent argument, so their constructors fall back on istek.sahip as
// the parent.
void TopluListelemeKaydet() {
  Ekranlar::Kaydet(TopluListeleme::kListeAdi, [](const EkranIstegi& istek) -> QWidget* { return new frmTopluListeleme(istek); });
  Ekranlar::Kaydet(TopluListeleme::kKrmListeAdi,
                   [](const EkranIstegi& istek) -> QWidget* { return new frmKrmDigerListeler(istek); });
}

}  // namespace SerbestListeEkranlari
