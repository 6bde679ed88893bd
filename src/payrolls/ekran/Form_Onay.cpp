/*
 * Lets the officer edit the approval texts and tick the blocks a list prints. One record,
 * onaylar_, holds the state: loading fills it and the widgets, a click on a frame or on the
 * centring box changes it at once, and typed text enters it only when saving. Two flags keep text
 * changes apart from changes of choice, and both go to the save call. The constructor builds the
 * widgets, sets up the form behaviour and the signals, and loads last, since loading writes to
 * nearly all of them.
 */
#include "payrolls/ekran/Form_Onay.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/ekran/Komut.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/ProgramLook.h"

namespace {

// A ticked block: pale yellow.
const QColor kSeciliRenk(255, 255, 200);

}  // namespace

Form_Onay::Form_Onay(const QString& listeAdi, bool yazmaHakki, QWidget* parent)
    : QDialog(parent), listeAdi_(listeAdi.trimmed()), yazmaHakki_(yazmaHakki) {
  setObjectName(QStringLiteral("Form_Onay"));
  setWindowTitle(QStringLiteral("ONAY SEÇİMİ"));

  auto* ana = new QVBoxLayout(this);
  auto* aciklama = new QLabel(
      QStringLiteral("Listede çıkmasını istediğiniz onayların başlıklarına tıklayarak seçim yapabilir veya seçimi "
                     "iptal edebilirsiniz. Listelerde seçilen onaylar soldan sağa doğru sırayla çıkar."),
      this);
  aciklama->setObjectName(QStringLiteral("lblAciklama"));
  aciklama->setWordWrap(true);
  ana->addWidget(aciklama);

  uyari_ = new QLabel(kSabitYok, this);
  uyari_->setObjectName(QStringLiteral("lblSabitYok"));
  uyari_->hide();
  ana->addWidget(uyari_);

  auto* bloklar = new QGroupBox(QStringLiteral("Listede Çıkmasını istediğiniz onayları Seçiniz"), this);
  bloklar->setObjectName(QStringLiteral("fraOnaylar"));
  auto* izgara = new QGridLayout(bloklar);
  for (int n = 1; n <= OnaySecimi::kBlokSayisi; ++n) {
    auto* cerceve = new QGroupBox(QStringLiteral("Onay-%1 ").arg(n), bloklar);
    cerceve->setObjectName(QStringLiteral("fraOnay%1").arg(n));
    // renkbelirle colours a block through the palette's Window role, which the frame paints over
    // its whole area only with this on.
    cerceve->setAutoFillBackground(true);
    cerceve->setCursor(Qt::PointingHandCursor);
    // The filter is set on the frame alone, so a click into one of its line boxes edits text and
    // leaves the tick as it is.
    cerceve->installEventFilter(this);
    auto* duzen = new QVBoxLayout(cerceve);
    for (int i = 1; i <= OnaySecimi::kSatirSayisi; ++i) {
      auto* kutu = new QLineEdit(cerceve);
      kutu->setObjectName(QStringLiteral("wonay%1_%2").arg(n).arg(i));
      kutu->setMaxLength(OnaySecimi::kSatirGenisligi);
      kutu->setMinimumWidth(kutu->fontMetrics().horizontalAdvance(QString(OnaySecimi::kSatirGenisligi, u'M')) * 2 / 3);
      kutu->setCursor(Qt::IBeamCursor);
      duzen->addWidget(kutu);
      satirlar_[size_t(n - 1)][size_t(i - 1)] = kutu;
    }
    cerceveler_[size_t(n - 1)] = cerceve;
    // Three blocks to a row: block 4 gives 3 / 3 = 1 and 3 % 3 = 0, the first place of the second
    // row.
    izgara->addWidget(cerceve, (n - 1) / 3, (n - 1) % 3);
  }
  ana->addWidget(bloklar);

  auto* alt = new QHBoxLayout;
  alt->addWidget(new QLabel(QStringLiteral(" Seçtiğiniz Onay Sayısı"), this));
  sayi_ = new QLabel(QStringLiteral("0"), this);
  sayi_->setObjectName(QStringLiteral("wwonaysayisi"));
  sayi_->setMinimumWidth(sayi_->fontMetrics().horizontalAdvance(QStringLiteral("00")));
  alt->addWidget(sayi_);
  alt->addSpacing(24);
  ortala_ = new QCheckBox(QStringLiteral("Yazdırırken Onayları Ortala"), this);
  ortala_->setObjectName(QStringLiteral("wwortala"));
  alt->addWidget(ortala_);
  alt->addStretch(1);
  cikis_ = new QPushButton(QStringLiteral("Çı&kış"), this);
  cikis_->setObjectName(QStringLiteral("Cmd_Exit"));
  // A dialog's buttons are auto-default, so Enter in a line box would otherwise press this one,
  // saving and closing.
  cikis_->setAutoDefault(false);
  alt->addWidget(cikis_);
  ana->addLayout(alt);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), cikis_);
  davranis_->setFocusColourEnabled(true);
  davranis_->setWriteRight(yazmaHakki_);
  davranis_->setSaveQuestionNeedsWriteRight(true);
  davranis_->setSaveHandler([this] { return OnaylariKaydet(); });
  davranis_->centerOverMainWindow();

  // textEdited is raised by typing but not by setText, so loading and the refresh after a save do
  // not count as changes.
  for (auto& blok : satirlar_)
    for (QLineEdit* kutu : blok)
      connect(kutu, &QLineEdit::textEdited, this, [this] {
        metinDegisti_ = true;
        davranis_->markChanged();
      });
  // clicked arrives after the box has turned over, so a refused change is undone by setting the
  // opposite of `isaretli`; setChecked does not raise clicked, so the handler does not run again.
  connect(ortala_, &QCheckBox::clicked, this, [this](bool isaretli) {
    if (!yuklendi_ || !davranis_->requireWriteRight()) {
      ortala_->setChecked(!isaretli);
      return;
    }
    onaylar_.ortala = isaretli;
    secimDegisti_ = true;
    davranis_->markChanged();
  });
  connect(cikis_, &QPushButton::clicked, this, [this] {
    if (davranis_->isChanged() && yazmaHakki_ && !OnaylariKaydet()) return;  // stays open: nothing typed is lost
    // Cleared before close(), which would otherwise ask about unsaved changes.
    davranis_->setChanged(false);
    close();
  });

  OnaylariYukle();
}

void Form_Onay::OnaylariYukle() {
  mvx::ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  yuklendi_ = Komut::Calistir(
      QStringLiteral("Form_Onay:OnaylariYukle"),
      [this] { onaylar_ = OnaySecimi::OnaylariYukle(durum().donem, listeAdi_); }, Komut::HataDavranisi::Uyari, this);
  // A failed read leaves a fresh record, so the dialog does not show partly read data.
  if (!yuklendi_) onaylar_ = {};
  for (int n = 0; n < OnaySecimi::kBlokSayisi; ++n)
    for (int i = 0; i < OnaySecimi::kSatirSayisi; ++i) satirlar_[size_t(n)][size_t(i)]->setText(onaylar_.metinler[size_t(n)][size_t(i)]);
  ortala_->setChecked(onaylar_.ortala);
  uyari_->setVisible(yuklendi_ && !onaylar_.sabitSatiriVar);
  saltOkunurYap();
  secimDegisti_ = metinDegisti_ = false;
  davranis_->setChanged(false);
  renkbelirle();
}

void Form_Onay::saltOkunurYap() {
  // The texts can be changed only with the write right, in a month with constants, after a read
  // that went through (a failed read must never be saved over what is stored).
  const bool metinYazilir = yuklendi_ && yazmaHakki_ && onaylar_.sabitSatiriVar;
  for (auto& blok : satirlar_)
    for (QLineEdit* kutu : blok) kutu->setReadOnly(!metinYazilir);
}

void Form_Onay::renkbelirle() {
  for (int n = 0; n < OnaySecimi::kBlokSayisi; ++n) {
    QGroupBox* cerceve = cerceveler_[size_t(n)];
    // Each pass starts from the dialog's own palette, so a block that was unticked loses its
    // yellow.
    QPalette p = palette();
    if (onaylar_.secili[size_t(n)]) {
      p.setColor(QPalette::Window, kSeciliRenk);
      p.setColor(QPalette::WindowText, mvx::ui::readableTextColor(kSeciliRenk));
    }
    cerceve->setPalette(p);
  }
  sayi_->setText(QString::number(onaylar_.seciliSayisi()));
}

void Form_Onay::blokTiklandi(int blok) {
  if (blok < 1 || blok > OnaySecimi::kBlokSayisi || !yuklendi_) return;
  if (!davranis_->requireWriteRight()) return;
  // Blocks count from 1 here and from 0 in the arrays: block 5 is secili[4].
  bool& s = onaylar_.secili[size_t(blok - 1)];
  s = !s;
  secimDegisti_ = true;
  davranis_->markChanged();
  renkbelirle();
}

bool Form_Onay::OnaylariKaydet() {
  // True lets the exit button go on to close; false is kept for a write that failed.
  if (!yuklendi_ || !yazmaHakki_) return true;  // nothing that may be saved
  for (int n = 0; n < OnaySecimi::kBlokSayisi; ++n)
    for (int i = 0; i < OnaySecimi::kSatirSayisi; ++i) {
      QLineEdit* kutu = satirlar_[size_t(n)][size_t(i)];
      onaylar_.metinler[size_t(n)][size_t(i)] = kutu->text().trimmed();
    }
  OnaySecimi::KayitSonucu kayit;
  // The texts and the choice are one save: both stored or neither, and the officer told which.
  const bool tamam = Komut::Calistir(
      QStringLiteral("Form_Onay:OnaylariKaydet"),
      [this, &kayit] { kayit = OnaySecimi::Kaydet(durum().donem, listeAdi_, onaylar_, metinDegisti_, secimDegisti_); },
      Komut::HataDavranisi::Uyari, this);
  if (tamam) {
    // Reset only after a good save, so a failed one is tried again with the same changes.
    metinDegisti_ = secimDegisti_ = false;
    if (const QString not_ = OnaySecimi::KayitNotu(kayit, Module_Ortak::AyAdiGetir(durum().AktifAy), onaylar_);
        !not_.isEmpty())
      mvx::ui::showMessage({not_, QStringLiteral("Onay Seçimi"), mvx::ui::Icon::Information, mvx::ui::Buttons::Ok}, this);
    // The boxes show what was stored: each line trimmed (the padding is the storage's).
    mvx::ui::FormBehavior::LoadingGuard g(*davranis_);
    for (int n = 0; n < OnaySecimi::kBlokSayisi; ++n)
      for (int i = 0; i < OnaySecimi::kSatirSayisi; ++i)
        satirlar_[size_t(n)][size_t(i)]->setText(onaylar_.metinler[size_t(n)][size_t(i)]);
    davranis_->setChanged(false);
  }
  return tamam;
}

bool Form_Onay::eventFilter(QObject* nesne, QEvent* olay) {
  if (olay->type() == QEvent::MouseButtonPress) {
    auto* fare = static_cast<QMouseEvent*>(olay);
    if (fare->button() == Qt::LeftButton)
      for (int n = 0; n < OnaySecimi::kBlokSayisi; ++n)
        if (nesne == cerceveler_[size_t(n)]) {
          // Position 2 in the array is block 3. Returning true ends the press here, so the base
          // class does not see it.
          blokTiklandi(n + 1);
          return true;
        }
  }
  return QDialog::eventFilter(nesne, olay);
}

// Copies the name and the write right into the callback, so it holds no reference to arguments
// that may be gone when the button is pressed. The dialog is built anew at each call and reads the
// stored state again.
std::function<void(QWidget*)> OnaySecimiAc(const QString& listeAdi, const EkranHaklari& haklar) {
  return [listeAdi, yazma = haklar.yazma](QWidget* sahip) {
    Form_Onay dialog(listeAdi, yazma, sahip);
    mvx::ui::execModal(dialog);
  };
}
