/*
 * Narrows the bank branch mailer to one bank and puts a second step before the run. Pressing
 * Yazdir only opens a frame of five boxes filled from the stored settings; CmdSave_Click checks
 * them, stores changes, and then prepares and hands over the mail. The ticked branches,
 * institutions and list options come from the base class, whose widgets this class hides, rewires
 * or reuses.
 */
#include "exchange/ekran/frmKrmIsBankasiEmail.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/ListeFormu.h"
#include "exchange/ekran/PostaFormu.h"
#include "platform/grid/Sheet.h"
#include "platform/message/MessageService.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/ProgressPicture.h"
#include "shell/GeciciKlasor.h"

// The base constructor runs first with the bank code looked up in SabitDb, so its widgets and
// layout already exist when this body hides and extends them.
frmKrmIsBankasiEmail::frmKrmIsBankasiEmail(const EkranHaklari& haklar, QWidget* sahip)
    : frmKrmBankaEmail(haklar, sahip, kAd, kBaslik, Eposta::IsBankasiKodu(durum().SabitDb)),
      kurumBilgi_(std::make_unique<mvx::grid::Sheet>()) {
  // Not offered for the bank paid per institution.
  for (QWidget* w : std::initializer_list<QWidget*>{chk_Icmal, cmdHalkBank, fraGenel}) w->hide();

  FraBankaEmail = new QGroupBox(QStringLiteral("Mail Gönderilecek Banka Bilgileri"), this);
  FraBankaEmail->setObjectName(QStringLiteral("FraBankaEmail"));
  auto* d = new QGridLayout(FraBankaEmail);
  // Box i takes its label and length limit from entry i of kIsBankasiKutulari and sits in grid row
  // i. kutular() and Yazdir_Click use the same positions, so reordering one means reordering all
  // three.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Eposta::KutuTanimi& t = Eposta::kIsBankasiKutulari[i];
    d->addWidget(new QLabel(QStringLiteral(" ") + QString::fromUtf8(t.etiket), FraBankaEmail), int(i), 0);
    text[i] = new QLineEdit(FraBankaEmail);
    text[i]->setObjectName(QStringLiteral("text_%1").arg(i));
    text[i]->setMaxLength(t.enFazla);
    d->addWidget(text[i], int(i), 1);
  }
  auto* dugmeler = new QHBoxLayout;
  CmdSave = mvx::ui::namedButton(FraBankaEmail, QStringLiteral("CmdSave"), QStringLiteral("Ka&ydet &Email Gonder "));
  CmdExit = mvx::ui::namedButton(FraBankaEmail, QStringLiteral("CmdExit"), QStringLiteral("Çı&kış (Esc)"));
  dugmeler->addStretch(1);
  dugmeler->addWidget(CmdSave);
  dugmeler->addWidget(CmdExit);
  // The boxes fill rows 0 to 4, so the buttons go to row 5 across both columns.
  d->addLayout(dugmeler, int(text.size()), 0, 1, 2);
  if (auto* ana = qobject_cast<QVBoxLayout*>(layout())) ana->insertWidget(1, FraBankaEmail);
  FraBankaEmail->hide();

  // Yazdir_Click is not virtual, so a connection made in the base class would still reach the base
  // version. Dropping every link from the button to this object must come before the new connect,
  // which it would otherwise remove too.
  Yazdir->disconnect(this);
  connect(Yazdir, &QPushButton::clicked, this, &frmKrmIsBankasiEmail::Yazdir_Click);
  connect(CmdSave, &QPushButton::clicked, this, &frmKrmIsBankasiEmail::CmdSave_Click);
  connect(CmdExit, &QPushButton::clicked, FraBankaEmail, &QWidget::hide);
}

// Positional: name, branch code, firm code, payment type, address, the order in which Yazdir_Click
// fills the boxes. The texts are returned untrimmed.
Eposta::IsBankasiKutulari frmKrmIsBankasiEmail::kutular() const {
  return {text[0]->text(), text[1]->text(), text[2]->text(), text[3]->text(), text[4]->text()};
}

// Reads the stored values afresh on each press, so edits left unsaved when the frame was closed
// are dropped.
void frmKrmIsBankasiEmail::Yazdir_Click() {
  const Eposta::IsBankasiKutulari k = Eposta::IsBankasiKutulariOku(durum().ProgramYolu);
  const std::array<QString, 5> d{k.kurumAdi, k.subeKodu, k.firmaKodu, k.odemeTuru, k.eposta};
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Has to precede setText, because QLineEdit cuts a text to its current maximum length.
    text[i]->setMaxLength(32767);  // a longer stored value is shown whole and refused on saving
    text[i]->setText(d[i]);
  }
  FraBankaEmail->show();
  text[0]->setFocus();
}

void frmKrmIsBankasiEmail::CmdSave_Click() {
  const Eposta::IsBankasiKutulari k = kutular();
  if (const QString m = Eposta::KutulariDenetle(k); !m.isEmpty()) {
    mvx::ui::warning(m, QString(), this);
    return;
  }
  // Boxes as stored are sent without a write; a change is saved only with the write right (without
  // it the frame stays open, nothing is saved or sent).
  QString hata;
  if (k != Eposta::IsBankasiKutulariOku(durum().ProgramYolu) &&
      !Eposta::IsBankasiKutulariYaz(durum().ProgramYolu, k, haklar().yazma, &hata)) {
    mvx::ui::warning(hata, QString(), this);
    return;
  }
  FraBankaEmail->hide();
  Eposta::IsBankasiSecenekleri s;
  // Only the maas flag is taken from the base options; the list and bank file flags come straight
  // from their check boxes.
  s.maas = secenekler().maas;
  s.liste = chk_Liste->isChecked();
  s.bankaDosyasi = chk_Format->isChecked();
  const QList<Eposta::BankaSubePostasi> subeler = isaretliSubeler();
  const QList<mvx::liste::KurumDongusu::Kurum> kurumlar = panel().isaretliKurumlar();
  Eposta::IsBankasiSonucu sonuc;
  fraIslemEkrani->calistir(CmdSave, [&] {
    sonuc = Eposta::IsBankasiPostasiniHazirla(durum().donem, subeler, kurumlar, s, k,
                                              klasorAyari().isEmpty() ? Kabuk::GeciciKlasor() : klasorAyari(), *kurumBilgi_,
                                              *fraIslemEkrani, bankaBari());
    return true;
  });
  // Placed ahead of the returns below so that the bank bar is at rest after a stopped or failed
  // run as well.
  bankaBariniSifirla();
  // Tested before the error text, so a run the user stopped ends without a message.
  if (sonuc.posta.iptalEdildi) return;
  if (!sonuc.hata.isEmpty()) {
    mvx::ui::warning(sonuc.hata, QString(), this);
    return;
  }
  PostaFormu::notlariUyar(this, QStringLiteral("Aşağıdakiler için e-posta gönderilmeyecek:\n"),
                          sonuc.posta.gonderilmeyenler, QStringLiteral("Aşağıdaki kurumlar işlenemedi:\n"),
                          sonuc.posta.atlananKurumlar);
  // With no recipients the notes above are all the user sees, and no mail window opens.
  if (sonuc.posta.alicilar.isEmpty()) return;
  postaGoster(sonuc.posta.alicilar);
}
