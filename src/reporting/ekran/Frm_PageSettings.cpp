/*
 * Lets the user edit one list's three margins and its paper type, store them and run the list
 * again. Showing the form loads the layout's settings through the program-wide state into three
 * scroll bars and a combo box; saving takes them from those controls. Index 0, 1 and 2 mean left,
 * right and top margin wherever the bars and labels are used. The enabled state of the save button
 * doubles as the record of unsaved changes: edits switch it on, a save switches it off, and
 * closing looks at it to decide whether to ask. Loading raises a flag so that filling the controls
 * does not count as an edit.
 */
#include "reporting/ekran/Frm_PageSettings.h"

#include "common/durum/Durum.h"
#include "common/VeritabaniAc.h"
#include "platform/db/DbError.h"
#include "platform/ui/FormBehavior.h"
#include "platform/message/MessageService.h"
#include "reporting/SayfaAyarlari.h"
#include "platform/ui/NamedButton.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString kSablonAdi = QStringLiteral("Sabit.mdx");
const QString kSablonBaglantisi = QStringLiteral("Frm_PageSettings.Sabit.mdx");

// Builds a note that wraps, so a long sentence breaks into lines instead of widening the dialog.
// The trailing underscore is needed because plain "not" is an operator word in C++.
QLabel* not_(const QString& metin, QWidget* sahip) {
  auto* l = new QLabel(metin, sahip);
  l->setWordWrap(true);
  return l;
}

}  // namespace

Frm_PageSettings::Frm_PageSettings(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frm_PageSettings"));
  setWindowTitle(QStringLiteral("Kağıt Ayarları"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto* davranis = new mvx::ui::FormBehavior(this);

  auto* ana = new QVBoxLayout(this);
  auto* izgara = new QGridLayout;
  static const char* const kBasliklar[3] = {"Sol Boşluk", "Sağ Boşluk", "Üst Boşluk"};
  for (int i = 0; i < 3; ++i) {
    auto* baslik = new QLabel(QString::fromUtf8(kBasliklar[i]), this);
    auto* cubuk = new QScrollBar(Qt::Horizontal, this);
    cubuk->setObjectName(QStringLiteral("hsbBosluk_%1").arg(i));
    cubuk->setRange(SayfaAyarlari::kEnKucukBosluk, SayfaAyarlari::kEnBuyukBosluk);
    cubuk->setValue(0);
    cubuk->setMinimumWidth(240);
    cubuk->setFocusPolicy(Qt::StrongFocus);
    auto* etiket = new QLabel(this);
    etiket->setObjectName(QStringLiteral("lblBosluk_%1").arg(i));
    etiket->setAlignment(Qt::AlignHCenter);
    baslik->setBuddy(cubuk);
    // Each margin takes two grid rows: bar i sits in row 2*i with its label in row 2*i + 1. Three
    // margins fill rows 0 to 5, which is why the paper type goes into row 6.
    izgara->addWidget(baslik, 2 * i, 0);
    izgara->addWidget(cubuk, 2 * i, 1);
    izgara->addWidget(etiket, 2 * i + 1, 1);
    // The slot fixes the margin's meaning. Loading, saving and the template values all list left,
    // right, top in this order, so a reordered heading array would need the same change there.
    bosluk_[size_t(i)] = cubuk;
    etiket_[size_t(i)] = etiket;
    connect(cubuk, &QScrollBar::sliderMoved, this, [this] { etiketleriYaz(); });
    connect(cubuk, &QScrollBar::valueChanged, this, [this] {
      etiketleriYaz();
      degisti();
    });
  }
  kagitTipi_ = new QComboBox(this);
  kagitTipi_->setObjectName(QStringLiteral("cboKagitTipi"));
  // The items are added in type order, so the combo box index is itself the paper type number that
  // is saved and loaded.
  for (int i = 0; i < SayfaAyarlari::kKagitTipiSayisi; ++i) kagitTipi_->addItem(SayfaAyarlari::kagitTipiMetni(i));
  // Adding the first item to an empty combo box selects it; going back to -1 shows that no paper
  // has been chosen yet.
  kagitTipi_->setCurrentIndex(-1);
  // Connected after the index is set, because degisti uses the save button, which is not created
  // until further down. The margin bars get their start value before their connections for the
  // same reason.
  connect(kagitTipi_, &QComboBox::currentIndexChanged, this, [this] { degisti(); });
  auto* kagitBasligi = new QLabel(QStringLiteral("Kağıt Tipi"), this);
  kagitBasligi->setBuddy(kagitTipi_);
  izgara->addWidget(kagitBasligi, 6, 0);
  izgara->addWidget(kagitTipi_, 6, 1);
  ana->addLayout(izgara);

  ana->addWidget(not_(QStringLiteral("Burada yapılan bütün değişiklikler sadece bu liste için geçerlidir. Bu ayarlar "
                                     "kalıcı olup tekrar liste çekmek istenildiğinde kullanılacaktır."),
                      this));
  ana->addWidget(not_(QStringLiteral("Ayarlar değiştirildiğinde sorunla karşılaşılırsa liste yeniden çalıştırılmalıdır."),
                      this));

  auto* dugmeler = new QHBoxLayout;
  kaydet_ = mvx::ui::namedButton(this, QStringLiteral("cmdKaydet"), QStringLiteral("K&aydet ve Göster"));
  standart_ = mvx::ui::namedButton(this, QStringLiteral("cmdStandart"), QStringLiteral("Standart değerleri yükle"));
  cikis_ = mvx::ui::namedButton(this, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"));
  kaydet_->setEnabled(false);
  dugmeler->addWidget(kaydet_);
  dugmeler->addWidget(standart_);
  dugmeler->addStretch();
  dugmeler->addWidget(cikis_);
  ana->addLayout(dugmeler);
  connect(kaydet_, &QPushButton::clicked, this, [this] { kaydetVeGoster(); });
  connect(standart_, &QPushButton::clicked, this, [this] { standartDegerleriYukle(); });
  connect(cikis_, &QPushButton::clicked, this, [this] { reject(); });

  // The start values were set before the signals were connected, so the labels get their first
  // text here, ahead of the size calculation.
  etiketleriYaz();
  setMinimumWidth(460);
  adjustSize();
  davranis->centerOverMainWindow();
}

Frm_PageSettings::~Frm_PageSettings() = default;

void Frm_PageSettings::SayfaAyarlarOku(const rpt::Report& rapor) { SayfaAyarlari::SayfaAyarlarOku(rapor); }

void Frm_PageSettings::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example when a minimized window is
  // restored. Reloading then would overwrite edits the user has not saved.
  if (!event->spontaneous()) ayarlariGoster();
}

// Reads the settings into the shared state first and then copies them from there to the controls,
// so the state describes this layout afterwards. Without a layout the controls stay as they are.
void Frm_PageSettings::ayarlariGoster() {
  if (!Aktif_Liste) return;
  // The setters below fire the same signals as a user's edit; while this flag is up, degisti
  // ignores them and the save button keeps its state.
  yukleniyor_ = true;
  SayfaAyarlari::SayfaAyarlarOku(*Aktif_Liste);
  const Durum& d = durum();
  // With steps of 100 twips, 1000 twips become step 10, 250 become 2 and 350 become 4.
  const qint16 twipler[3] = {d.SayfaSolBosluk, d.SayfaSagBosluk, d.SayfaUstBosluk};
  for (size_t i = 0; i < 3; ++i) {
    // Twips back to steps, a half going to the even step.
    const int adim = int(std::nearbyint(twipler[i] / double(SayfaAyarlari::kAdimTwip)));
    // The range is tested first because setValue would otherwise clip the value to the nearest end
    // and show a margin that was never stored.
    if (adim >= bosluk_[i]->minimum() && adim <= bosluk_[i]->maximum()) bosluk_[i]->setValue(adim);
  }
  if (const int tip = SayfaAyarlari::kagitTipi(d.SayfaKagitBoyutu); tip >= 0) kagitTipi_->setCurrentIndex(tip);
  etiketleriYaz();
  yukleniyor_ = false;
}

void Frm_PageSettings::etiketleriYaz() {
  for (size_t i = 0; i < 3; ++i) etiket_[i]->setText(SayfaAyarlari::boslukEtiketi(bosluk_[i]->value()));
}

void Frm_PageSettings::degisti() {
  if (!yukleniyor_) kaydet_->setEnabled(true);
}

// Returns false without a message when no layout is set, and false after a reported database
// error. The button is disabled before the attempt, and its state is what reject later reads.
bool Frm_PageSettings::kaydetVeGoster() {
  kaydet_->setEnabled(false);
  if (!Aktif_Liste) return false;
  // The paper index may be -1 here, meaning that no type is selected.
  const SayfaAyarlari::ListeSayfaAyari ayar{bosluk_[0]->value(), bosluk_[1]->value(), bosluk_[2]->value(),
                                            kagitTipi_->currentIndex()};
  try {
    SayfaAyarlari::kaydet(durum().SabitDb, Aktif_Liste->name(), ayar);
  } catch (const mvx::db::DbError& hata) {
    kaydet_->setEnabled(true);  // nothing was saved: the changes are still pending
    mvx::ui::showMessage({QStringLiteral("Kağıt ayarları kaydedilemedi.\n") + hata.userMessage(),
                          QStringLiteral("UYARI"), mvx::ui::Icon::Critical, mvx::ui::Buttons::Ok},
                         this);
    return false;
  }
  // The layout starts again and reads the new settings; the preview behind the form shows them.
  Aktif_Liste->restart();
  return true;
}

// Moves the template's values into the controls without saving; they reach the database when the
// user saves. The folder is used just for the path in the message, while SablonBul decides which
// file is read.
void Frm_PageSettings::standartDegerleriYukle() {
  const QString& klasor = durum().ProgramYolu;
  // Found as the database opener finds its templates: the installed ones only.
  const std::optional<QString> sablon = genelmodule::SablonBul(kSablonAdi);
  if (!sablon) {
    mvx::ui::showMessage({QStringLiteral("Standartlar değerlerin yüklenmesi yapılamadı.\n") +
                              QDir::toNativeSeparators(klasor + u'/' + kSablonAdi) +
                              QStringLiteral(" dosyası bulunamadı"),
                          QStringLiteral("UYARI"), mvx::ui::Icon::Information, mvx::ui::Buttons::Ok},
                         this);
  } else if (Aktif_Liste) {
    // Stays empty when reading throws, so the controls keep their values after the error message.
    std::optional<SayfaAyarlari::ListeSayfaAyari> ayar;
    try {
      ayar = SayfaAyarlari::dosyadanOku(*sablon, kSablonBaglantisi, Aktif_Liste->name());
    } catch (const mvx::db::DbError& hata) {
      mvx::ui::showMessage({QStringLiteral("Standartlar değerlerin yüklenmesi yapılamadı.\n") + hata.userMessage(),
                            QStringLiteral("UYARI"), mvx::ui::Icon::Information, mvx::ui::Buttons::Ok},
                           this);
    }
    if (ayar) {
      // The template holds steps: they go to the scroll bars as they are.
      const int adimlar[3] = {ayar->sol, ayar->sag, ayar->ust};
      for (size_t i = 0; i < 3; ++i)
        if (adimlar[i] >= bosluk_[i]->minimum() && adimlar[i] <= bosluk_[i]->maximum()) bosluk_[i]->setValue(adimlar[i]);
      // An index of -1 is accepted and clears the selection; an index past the last item is
      // ignored.
      if (ayar->kagitTipi >= -1 && ayar->kagitTipi < kagitTipi_->count()) kagitTipi_->setCurrentIndex(ayar->kagitTipi);
    }
  }
  // Set explicitly because setValue emits nothing when the value is unchanged. Template values
  // equal to those on show could otherwise not be saved.
  kaydet_->setEnabled(true);
}

// Asks when the save button is enabled. "No" drops the changes and closes; "Yes" closes once the
// save has succeeded. With no layout set there is nothing to save to, so "Yes" closes as well.
void Frm_PageSettings::reject() {
  if (kaydet_->isEnabled()) {
    const mvx::ui::Answer cevap =
        mvx::ui::showMessage({QStringLiteral("Yapılan değişiklikleri kaydetmek ister misiniz?"), QString(),
                              mvx::ui::Icon::Critical, mvx::ui::Buttons::YesNo, mvx::ui::Answer::Yes},
                             this);
    // A save that failed has been reported; the form stays open with the changes.
    if (cevap == mvx::ui::Answer::Yes && Aktif_Liste && !kaydetVeGoster()) return;
  }
  QDialog::reject();
}
