/*
 * Builds a dialog from the Anahtarlar() table: each entry becomes a check box, stored in kutular_
 * under its column name, and one text field holds the ratio. oku() loads the active month into
 * okunan_, which then serves as the baseline. Kaydet() compares the controls with that baseline,
 * hands over the differences and calls oku() again, so screen and baseline agree after a save.
 * FormBehavior tracks edits and calls Kaydet() through its save handler, while komutlar_ wraps the
 * database work.
 */
#include "runs/ekran/Frm_Hesaplama_Prmtr.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "engine/ClsGenelParametreler.h"
#include "common/durum/ProgramDonemi.h"
#include "engine/DonemNesneleri.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FormBehavior.h"
#include "shell/AyDegisimi.h"

using namespace HesapParametreleri;

Frm_Hesaplama_Prmtr::Frm_Hesaplama_Prmtr(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar), komutlar_(this) {
  setObjectName(kAd);
  Kabuk::AyaBagli(this);  // it shows and saves the working month
  setWindowTitle(kBaslik);
  auto* ana = new QVBoxLayout(this);
  davranis_ = new mvx::ui::FormBehavior(this);
  // The switches in two columns, down the first and then the second (their tab order), so the
  // screen fits a 1366x768 screen with its task bar.
  auto* anahtarlar = new QGridLayout;
  ana->addLayout(anahtarlar);
  // Rounds up, so an odd count leaves the shorter column on the right: 7 switches give 4 rows, and
  // i = 5 lands in row 1 of the second column. An empty table gives 0 rows, but then the loop with
  // the division doesn't run.
  const int satirSayisi = int((Anahtarlar().size() + 1) / 2);
  int i = 0;
  for (const Anahtar& a : Anahtarlar()) {
    auto* k = new QCheckBox(QString::fromUtf8(a.yazi), this);
    k->setObjectName(QString::fromLatin1(a.kontrol));
    anahtarlar->addWidget(k, i % satirSayisi, i / satirSayisi, Qt::AlignLeft);
    kutular_.insert(QString::fromLatin1(a.sutun), k);
    // The boxes from chkEkOdemeRaporKes4B on move on with Enter and the arrows and show the focus
    // colour; the ones before them keep the arrows.
    const bool odakli = i++ >= kOdakliIlkAnahtar;
    davranis_->setKeyMoves(k, odakli ? mvx::ui::KeyMoves::All : mvx::ui::KeyMoves::None);
    davranis_->setFocusColour(k, odakli);
  }
  auto* oran = new QHBoxLayout;
  oran->addWidget(new QLabel(kOranEtiketi, this));
  txtMaksimumKesintiOrani_ = new QLineEdit(this);
  txtMaksimumKesintiOrani_->setObjectName(QStringLiteral("txtMaksimumKesintiOrani"));
  txtMaksimumKesintiOrani_->setAlignment(Qt::AlignRight);
  mvx::ui::fitWidthToCharacters(txtMaksimumKesintiOrani_, 7);
  // Limits typing to digits and slashes. Something like "1//4" still gets through here;
  // MaasOraniGecerli() decides in Kaydet().
  txtMaksimumKesintiOrani_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\d/]*")), txtMaksimumKesintiOrani_));
  davranis_->setFocusColour(txtMaksimumKesintiOrani_, true);
  oran->addWidget(txtMaksimumKesintiOrani_);
  oran->addStretch(1);
  ana->addLayout(oran);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  auto* kaydet = new QPushButton(QStringLiteral("Ka&yıt (F2)"), this);
  kaydet->setObjectName(QStringLiteral("cmdKaydet"));
  auto* cikis = new QPushButton(QStringLiteral("ÇIKIŞ"), this);
  cikis->setObjectName(QStringLiteral("cmdCikis"));
  for (QPushButton* d : {kaydet, cikis}) {
    // Buttons in a QDialog are auto-default otherwise, and Enter in a field could press one of
    // them.
    d->setAutoDefault(false);
    dugmeler->addWidget(d);
  }
  ana->addLayout(dugmeler);

  // Needs the check boxes, the ratio field and davranis_ to exist already, so it comes after the
  // layout work.
  oku();
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setSaveQuestionNeedsWriteRight(true);
  davranis_->setSaveHandler([this] { return Kaydet(); });
  davranis_->trackAllChanges();
  davranis_->bindCaptionKeys();
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), cikis);
  connect(kaydet, &QPushButton::clicked, this, &Frm_Hesaplama_Prmtr::Kaydet);
  connect(cikis, &QPushButton::clicked, this, &QDialog::close);
}

void Frm_Hesaplama_Prmtr::oku() {
  // Stays in force until the function returns, so the setChecked() and setText() calls below count
  // as loading and not as edits.
  mvx::ui::FormBehavior::LoadingGuard g(*davranis_);
  komutlar_.calistir(QStringLiteral("Form_Load"), [this] {
    okunan_ = Oku(durum().BordroDb, durum().AktifAy);
    for (auto it = kutular_.begin(); it != kutular_.end(); ++it) it.value()->setChecked(okunan_.isaretler.value(it.key()));
    txtMaksimumKesintiOrani_->setText(okunan_.maasOrani);
  });
  davranis_->setChanged(false);
}

bool Frm_Hesaplama_Prmtr::Kaydet() {
  if (!davranis_->requireWriteRight()) return false;
  QHash<QString, bool> degisenler;
  // Keeps only the boxes that differ from the loaded state: one loaded as ticked and now cleared
  // goes in as false.
  for (auto it = kutular_.begin(); it != kutular_.end(); ++it)
    if (it.value()->isChecked() != okunan_.isaretler.value(it.key())) degisenler.insert(it.key(), it.value()->isChecked());
  // No value means the ratio is unchanged. A field the user emptied is a change and carries an
  // empty text.
  std::optional<QString> oran;
  if (txtMaksimumKesintiOrani_->text().trimmed() != okunan_.maasOrani) oran = txtMaksimumKesintiOrani_->text().trimmed();
  // Only a changed ratio is checked, so the one already stored can't block saving the switches.
  if (oran && !MaasOraniGecerli(*oran)) {
    mvx::ui::warning(kOranHatasi, {}, this);
    txtMaksimumKesintiOrani_->setFocus();
    return false;
  }
  // A box ticked and cleared again ends up here: nothing is written, and true tells the save
  // handler that all is well.
  if (degisenler.isEmpty() && !oran) {
    davranis_->setChanged(false);
    return true;
  }
  const bool tamam = komutlar_.calistir(QStringLiteral("Kaydet"), [&] {
    const Donem& d = durum().donem;
    // The qualified name is needed, because inside this class plain Kaydet means the member
    // function.
    HesapParametreleri::Kaydet(d.BordroDb, d.Ay, degisenler, oran);
    // The general parameters of the month reflect the saved row.
    ProgramDonemi::GenelParametrelerAyarla(std::make_shared<const ClsGenelParametreler>(d.BordroDb, d.Ay));
  }, Komut::HataDavranisi::Uyari);
  // After a failure the edits stay on the screen and okunan_ keeps the old baseline, so the next
  // attempt finds the same differences.
  if (tamam) oku();
  return tamam;
}
