/*
 * Sends a table of e-mails, one per row, through a single clsSendMAilTLS and reports each outcome
 * in the row's picture and the status list. The constructor builds the widgets, connects the
 * sender's signals and runs EMail_Ayarla, which reads and confirms the account once for the
 * window's life; Goster adds the rows after that. Command2_Click counts the ticked rows and calls
 * EMail_Gonder, whose worker thread sends them one after another. The signal handlers find their
 * row through aktifSatir_, while gonderiyor_ and kapaniyor_ hold a close request back until the
 * loop has stopped.
 */
#include "exchange/ekran/Frm_TopluEMail.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ArkaPlanIsi.h"
#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "exchange/EpostaAyarlari.h"
#include "exchange/EpostaGonderici.h"
#include "exchange/ekran/Frm_EMailProperties.h"
#include "exchange/ekran/PostaFormu.h"
#include "platform/grid/view/GridView.h"
#include "platform/io/Process.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/NamedButton.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;

namespace {

// The row's picture, drawn from its number in column 1: a theme icon, else the style's own.
class ResimCizici : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& secenek, const QModelIndex& i) const override {
    QStyleOptionViewItem o = secenek;
    initStyleOption(&o, i);
    // The cell's text is the picture number. It is cleared so that the style draws only the
    // background and selection, and the icon goes on top.
    o.text.clear();
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &o, p);
    // An untouched row has no text, which converts to 0 and gives a null icon, so nothing more is
    // drawn.
    const QIcon resim = Frm_TopluEMail_resim(i.data(Qt::DisplayRole).toInt());
    if (resim.isNull()) return;
    // The icon is a centred square of at most 16 pixels: a row 20 high gives 16, a row 12 high
    // gives 12.
    const int boy = std::min(o.rect.height(), 16);
    resim.paint(p, QRect(o.rect.center() - QPoint(boy / 2, boy / 2), QSize(boy, boy)));
  }
  QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }

  static QIcon Frm_TopluEMail_resim(int n) {
    const auto tema = [](const char* ad, QStyle::StandardPixmap yedek) {
      const QString a = QString::fromLatin1(ad);
      return QIcon::hasThemeIcon(a) ? QIcon::fromTheme(a) : QApplication::style()->standardIcon(yedek);
    };
    switch (n) {
      case Frm_TopluEMail::kGonderiliyor: return tema("mail-send-symbolic", QStyle::SP_ArrowRight);
      case Frm_TopluEMail::kHatali: return tema("dialog-error-symbolic", QStyle::SP_MessageBoxCritical);
      case Frm_TopluEMail::kGonderildi: return tema("emblem-ok-symbolic", QStyle::SP_DialogApplyButton);
      default: return {};
    }
  }
};

QLabel* etiket(QWidget* sahip, const QString& ad, const QString& yazi = {}) {
  auto* l = new QLabel(yazi, sahip);
  l->setObjectName(ad);
  return l;
}

}  // namespace

Frm_TopluEMail::Frm_TopluEMail(const EkranHaklari& haklar, QWidget* sahip, const QString& ayarDosyasi)
    : QDialog(sahip),
      haklar_(haklar),
      ayarDosyasi_(ayarDosyasi.isEmpty() ? Eposta::ayarDosyasi(durum().ProgramYolu) : ayarDosyasi),
      dosyaAcici_(&mvx::io::openWithDesktop) {
  setObjectName(kAd);
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("E-MAİL GÖNDER")));

  vaSpread1_ = new GridView(this);
  vaSpread1_->setObjectName(QStringLiteral("vaSpread1"));
  {
    Sheet& s = vaSpread1_->sheet();
    Sheet::UpdateBatch toplu(s);
    s.setMaxCols(kKonu);
    s.setMaxRows(0);
    s.setTexts(0, kResim,
               {QStringLiteral(" "), QStringLiteral("Seç"), QStringLiteral("Kurum Adı"), QStringLiteral("EMail"),
                QStringLiteral("EMail Dosyası"), QStringLiteral("Konu")});
    s.setFormat(CellRange::column(kResim), CellFormat::staticText());
    s.setFormat(CellRange::column(kSec), CellFormat::check());
    s.setLocked(CellRange::columns(kResim, kResim), true);
    // With the picture column locked above and columns 3 to 6 locked here, kSec is the only column
    // left unlocked: the tick is the user's to change, the prepared mail is not.
    s.setLocked(CellRange::columns(kKurumAdi, kKonu), true);
    s.setColWidth(kResim, 3);
    s.setColWidth(kSec, 4);
    s.setColWidth(kKurumAdi, 32);
    s.setColWidth(kEMail, 28);
    s.setColWidth(kDosya, 40);
    s.setColWidth(kKonu, 30);
  }
  // The sheet counts columns from 1 and the view's model from 0, so kResim, which is 1, becomes
  // model column 0. The delegate is a child of the grid and is deleted with it.
  vaSpread1_->setItemDelegateForColumn(kResim - 1, new ResimCizici(vaSpread1_));
  vaSpread1_->setVisibleRowsHint(12);

  fraIsaret = new QFrame(this);
  fraIsaret->setObjectName(QStringLiteral("fraIsaret"));
  Command3[0] = mvx::ui::namedButton(fraIsaret, QStringLiteral("Command3_0"), QStringLiteral("Tümü İşaretli"));
  Command3[1] = mvx::ui::namedButton(fraIsaret, QStringLiteral("Command3_1"), QStringLiteral("Tümü İşaretsiz"));
  {
    auto* d = new QHBoxLayout(fraIsaret);
    d->setContentsMargins(0, 0, 0, 0);
    d->addWidget(Command3[0]);
    d->addWidget(Command3[1]);
  }
  Fra_Buttons = new QFrame(this);
  Fra_Buttons->setObjectName(QStringLiteral("Fra_Buttons"));
  Command2 = mvx::ui::namedButton(Fra_Buttons, QStringLiteral("Command2"), QStringLiteral("E-Mail Gönder "));
  Command1 = mvx::ui::namedButton(Fra_Buttons, QStringLiteral("Command1"), QStringLiteral("Çı&kış (Esc)"));
  {
    auto* d = new QHBoxLayout(Fra_Buttons);
    d->setContentsMargins(0, 0, 0, 0);
    d->addWidget(Command2);
    d->addWidget(Command1);
  }
  Lst_Status = new QListWidget(this);
  Lst_Status->setObjectName(QStringLiteral("Lst_Status"));
  Lst_Status->setWordWrap(true);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);

  Frm_Aciklama = new QFrame(this);
  Frm_Aciklama->setObjectName(QStringLiteral("Frm_Aciklama"));
  Frm_Aciklama->setFrameShape(QFrame::StyledPanel);
  Label1 = etiket(Frm_Aciklama, QStringLiteral("Label1"), QStringLiteral("E-Mail Gönderim Durumu"));
  Label4 = etiket(Frm_Aciklama, QStringLiteral("Label4"), QStringLiteral("Gönderilen E-Mail :"));
  Label2 = etiket(Frm_Aciklama, QStringLiteral("Label2"), QStringLiteral("0"));
  Label5 = etiket(Frm_Aciklama, QStringLiteral("Label5"), QStringLiteral("Toplam E-Mail :"));
  Label3 = etiket(Frm_Aciklama, QStringLiteral("Label3"), QStringLiteral("0"));
  {
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    auto* d = new QHBoxLayout(Frm_Aciklama);
    d->addWidget(Label1);
    d->addSpacing(12);
    d->addWidget(Label4);
    d->addWidget(Label2);
    d->addSpacing(12);
    d->addWidget(Label5);
    d->addWidget(Label3);
    d->addStretch(1);
  }
  // Stays hidden until Command2_Click starts a run, and is hidden again after the closing wait.
  Frm_Aciklama->hide();
  Lbl_Aciklama = etiket(this, QStringLiteral("Lbl_Aciklama"),
                        QStringLiteral("Not: Görmek istediğiniz EMail için satır üzerine çift tıklayınız veya Enter "
                                       "tuşuna basınız."));

  auto* ana = new QVBoxLayout(this);
  // Spare height is shared 3 to 1 between the table and the status list added last.
  ana->addWidget(vaSpread1_, 3);
  ana->addWidget(Lbl_Aciklama);
  auto* orta = new QHBoxLayout;
  orta->addWidget(fraIsaret);
  orta->addStretch(1);
  orta->addWidget(Fra_Buttons);
  ana->addLayout(orta);
  ana->addWidget(Frm_Aciklama);
  ana->addWidget(ProgressBar1);
  ana->addWidget(Lst_Status, 1);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  connect(Command3[0], &QPushButton::clicked, this, [this] { Command3_Click(0); });
  connect(Command3[1], &QPushButton::clicked, this, [this] { Command3_Click(1); });
  connect(Command2, &QPushButton::clicked, this, &Frm_TopluEMail::Command2_Click);
  connect(Command1, &QPushButton::clicked, this, &Frm_TopluEMail::Command1_Click);
  connect(vaSpread1_, &GridView::cellDoubleClicked, this, [this](int, int satir) { satiriAc(satir); });
  // Both Enter keys open the active row's file. Setting islendi reports the key as handled; for
  // other keys it is left as it came.
  connect(vaSpread1_, &GridView::keyDown, this, [this](QKeyEvent* olay, bool* islendi) {
    if (olay->key() != Qt::Key_Return && olay->key() != Qt::Key_Enter) return;
    satiriAc(vaSpread1_->activeRow());
    *islendi = true;
  });

  // The sender and its events.
  poSendMail_ = std::make_unique<clsSendMAilTLS>();
  // With this window as the context object, Qt delivers a signal emitted on the worker thread to
  // these handlers on the window's thread. They can therefore change widgets and the plain
  // counters without a lock.
  connect(poSendMail_.get(), &clsSendMAilTLS::Progress, this, [this](int yuzde) { ProgressBar1->setValue(yuzde); });
  connect(poSendMail_.get(), &clsSendMAilTLS::Status, this, [this](const QString& metin) {
    durumSatiri(metin == clsSendMAilTLS::kGonderimTamam ? QStringLiteral("Gönderme Tamamlandı...") : metin);
  });
  connect(poSendMail_.get(), &clsSendMAilTLS::SendSuccesful, this, [this] {
    // The signal carries no row number. The row is the one EMail_Gonder stored in aktifSatir_ just
    // before it sent the mail.
    vaSpread1().setText(aktifSatir_, kResim, QString::number(kGonderildi));
    ++gonderilen_;
  });
  connect(poSendMail_.get(), &clsSendMAilTLS::SendFailed, this, [this](const QString& aciklama) {
    durumSatiri(QStringLiteral("E-mail Aşağıdaki Sebeplerden Dolayı Gönderilememiştir:\n") + HataAciklamasi(aciklama));
    vaSpread1().setText(aktifSatir_, kResim, QString::number(kHatali));
    satirHatali_ = true;
    // Holds for the whole run, unlike the row's own flag: a later success does not lower it, and
    // Command2_Click reads it to decide whether the window may close by itself.
    hataVar_ = true;
  });
  // Must follow the connections and the creation of Lst_Status, because it configures the sender
  // and may write a status line. It can also open message boxes and the settings form while this
  // window is not yet shown.
  EMail_Ayarla();
  Command3_Click(0);
  kapaniyor_ = false;
}

Frm_TopluEMail::~Frm_TopluEMail() {
  // The grid is a child widget and is deleted by the QWidget destructor, after this class's
  // members are gone. Disconnecting first keeps a late grid signal from reaching the handlers
  // above.
  vaSpread1_->disconnect(this);
  poSendMail_->Shutdown();
}

Sheet& Frm_TopluEMail::vaSpread1() const { return vaSpread1_->sheet(); }

void Frm_TopluEMail::SatirEkle(const QString& kurumAdi, const QString& adres, const QString& dosya,
                               const QString& konu) {
  Sheet& s = vaSpread1();
  const int r = s.maxRows() + 1;
  s.setMaxRows(r);
  // Writing starts at kSec, so the picture column stays empty and the row shows no icon until it
  // is sent. In an empty table the first mail becomes row 1, because row 0 holds the captions.
  s.setTexts(r, kSec, {QStringLiteral("1"), kurumAdi, adres, dosya, konu});
}

void Frm_TopluEMail::Goster(const QList<Banka::EPostaAlicisi>& alicilar, const EkranHaklari& haklar, QWidget* sahip) {
  // The constructor has already asked its account questions when this line is done, before any row
  // is added. A refused account still opens the window, with the refusal in the status list.
  Frm_TopluEMail f(haklar, sahip);
  f.vaSpread1().setMaxRows(0);
  for (const Banka::EPostaAlicisi& a : alicilar) f.SatirEkle(a.ad, a.adres, a.dosya, a.aciklama);
  mvx::ui::execModal(f);
}

// Reads the mail account and configures the sender; a missing server, name or address shows the
// settings form first.
void Frm_TopluEMail::EMail_Ayarla() {
  Eposta::Ayarlar a = Eposta::AyarlariOku(ayarDosyasi_);
  // Captures the settings by reference, so the same test gives a fresh answer after they are read
  // again.
  const auto eksik = [&a] {
    return a.Smtp.trimmed().isEmpty() || a.AdSoyad.trimmed().isEmpty() || a.EMail.trimmed().isEmpty();
  };
  if (eksik()) {
    Frm_EMailProperties f(haklar_, this, ayarDosyasi_);
    mvx::ui::execModal(f);
    a = Eposta::AyarlariOku(ayarDosyasi_);
    if (eksik()) return;  // the sender keeps its defaults: every row fails for want of a sender
  }
  // Set before the password question and the confirmation, so both name the port that will really
  // be used.
  if (a.SMTPPort.isEmpty()) a.SMTPPort = QStringLiteral("587");
  // A log-in without a password kept for this server, port and user: the settings name another
  // account than the one the password was saved for (changed, or rewritten by another copy of the
  // program in the shared file). The password is asked again, with the server it would go to.
  const auto sifreEksik = [&a] {
    return a.SMTPAuth == QStringLiteral("1") && !a.UserName.isEmpty() && a.UserPass.isEmpty();
  };
  // Applies only when log-in is switched on and a user name is given; an account without log-in
  // passes without a password.
  if (sifreEksik()) {
    mvx::ui::showMessage({QStringLiteral("%1 sunucusunun %2 portundaki \"%3\" kullanıcısı için kaydedilmiş bir şifre "
                                         "yok: sunucu, port ya da kullanıcı adı şifre kaydedildiğinden beri "
                                         "değişmiş. Şifre yalnızca kaydedildiği sunucuya gönderilir.\n\n\"E-Mail "
                                         "Bilgileri\" ekranında sunucuyu denetleyip şifreyi yeniden giriniz.")
                              .arg(a.Smtp, a.SMTPPort, a.UserName),
                          windowTitle(), mvx::ui::Icon::Warning},
                         this);
    Frm_EMailProperties f(haklar_, this, ayarDosyasi_);
    mvx::ui::execModal(f);
    a = Eposta::AyarlariOku(ayarDosyasi_);
    if (a.SMTPPort.isEmpty()) a.SMTPPort = QStringLiteral("587");
  }
  // Cleared before the confirmation, so that a refusal line written below remains visible.
  Lst_Status->clear();
  // The shared file names the account; the user confirms it whenever it is not the one he
  // confirmed last (another copy of the program may have rewritten it), log-in or not.
  if (!a.Onayli) {
    mvx::ui::MessageRequest soru;
    soru.text = QStringLiteral("E-postalar aşağıdaki hesaptan gönderilecek. Bu hesabı henüz onaylamadınız ya da "
                               "en son onayladığınız hesaptan farklı (ortak ayar dosyasında değiştirilmiş "
                               "olabilir):\n\n%1\n\nGönderilen dosyalarda kişisel veriler vardır. Bu hesap "
                               "doğru mu?")
                    .arg(Eposta::HesapMetni(a));
    soru.title = windowTitle();
    soru.icon = mvx::ui::Icon::Warning;
    soru.buttons = mvx::ui::Buttons::YesNo;
    soru.defaultAnswer = mvx::ui::Answer::No;
    if (mvx::ui::showMessage(soru, this) != mvx::ui::Answer::Yes) {
      // Returning here leaves the sender without the account's data, and the flag makes
      // Command2_Click refuse each attempt. This method runs only from the constructor, so the
      // account can be confirmed only by opening the window again.
      hesapReddedildi_ = true;
      durumSatiri(kHesapOnaylanmadi);
      return;
    }
    // Records the confirmation for the settings just shown, before the sender receives them.
    Eposta::HesabiOnayla(ayarDosyasi_, a);
  }
  clsSendMAilTLS& g = *poSendMail_;
  g.setSMTPHostValidation(3);
  g.setEmailAddressValidation(1);
  g.setDelimiter(QStringLiteral(";"));
  g.setSMTPHost(a.Smtp);
  g.setfrom(a.EMail);
  g.setFromDisplayName(a.AdSoyad);
  g.setAsHTML(true);
  g.setContentBase(QString());
  g.setEncodeType(0);
  g.setPriority(3);
  g.setReceipt(false);
  // User name and password are passed on together or not at all; if either is empty, the sender
  // keeps its own defaults for both.
  if (!a.UserName.isEmpty() && !a.UserPass.isEmpty()) {
    g.setUsername(a.UserName);
    g.setPassword(a.UserPass);
  }
  // A port that is no number is assigned as 0: its error is shown at the first send.
  bool sayi = false;
  const int port = a.SMTPPort.toInt(&sayi);
  g.setSMTPPort(sayi ? port : 0);
  g.setUseAuthentication(a.SMTPAuth == QStringLiteral("1"));
  g.setUseSSL_TLS(a.SSLkullan == QStringLiteral("1"));
  g.setAllowUnencrypted(a.AcikSifre == QStringLiteral("1"));
}

void Frm_TopluEMail::Command3_Click(int index) {
  Sheet& s = vaSpread1();
  Sheet::UpdateBatch toplu(s);
  for (int r = 1; r <= s.maxRows(); ++r) s.setText(r, kSec, index == 0 ? QStringLiteral("1") : QStringLiteral("0"));
}

void Frm_TopluEMail::Command2_Click() {
  if (hesapReddedildi_) {
    durumSatiri(kHesapOnaylanmadi);
    return;
  }
  // Disabling the buttons prevents a second run during this one. Esc and the window frame still
  // work, and they end in reject and closeEvent, which wait for the loop.
  Command2->setEnabled(false);
  Command1->setEnabled(false);
  Frm_Aciklama->show();
  // Totals and the failure flag start afresh, so a failure in an earlier run does not keep the
  // window open after a clean one.
  gonderilen_ = 0;
  gonderilecek_ = 0;
  hataVar_ = false;
  const Sheet& s = vaSpread1();
  for (int r = 1; r <= s.maxRows(); ++r)
    if (s.text(r, kSec) == QStringLiteral("1")) ++gonderilecek_;
  Label2->setText(QStringLiteral("0"));
  Label3->setText(QString::number(gonderilecek_));
  Label1->setVisible(true);
  EMail_Gonder();
  if (kapaniyor_) {  // closed while sending: the loop stopped after the mail in hand
    Command1->setEnabled(true);
    // The earlier close request was turned down because gonderiyor_ was set. It is down now, so
    // this call really closes the window.
    reject();
    return;
  }
  // A window whose rows all went closes by itself; one with failures stays open with the reasons.
  QTimer::singleShot(kapanmaBeklemesi_, this, [this] {
    // The timer is bound to this window: if the window is destroyed during the wait, none of this
    // runs.
    Frm_Aciklama->hide();
    Command2->setEnabled(true);
    Command1->setEnabled(true);
    if (!hataVar_) Command1_Click();
  });
}

void Frm_TopluEMail::EMail_Gonder() {
  Lst_Status->clear();
  // The worker gets plain copies of the row's texts, so it need not read the sheet from its own
  // thread. The row number goes along so that the picture can be set later.
  struct Satir {
    int no;
    QString adres, ad, konu, dosya;
  };
  QList<Satir> satirlar;
  const Sheet& s = vaSpread1();
  for (int r = 1; r <= s.maxRows(); ++r) {
    if (s.text(r, kSec) != QStringLiteral("1")) continue;
    // A ticked row without a file is passed over, and its picture does not change.
    if (s.text(r, kDosya).isEmpty()) continue;
    satirlar.append({r, s.text(r, kEMail), s.text(r, kKurumAdi), s.text(r, kKonu), s.text(r, kDosya).trimmed()});
  }
  mvx::ui::BusyCursor kum;
  poSendMail_->Connect();
  // Raised before the worker starts and lowered only after bekle, so closeEvent and reject see it
  // for the whole loop. It is used on the window's thread alone, whereas kapaniyor_ is atomic
  // because the loop reads it from the worker.
  gonderiyor_ = true;
  mvx::arkaplan::ArkaPlanIsi is(this);
  clsSendMAilTLS* g = poSendMail_.get();
  is.baslat([&] {
    for (const Satir& satir : std::as_const(satirlar)) {
      is.arayuzdeCalistir([&] {
        // Set before Send, because the success and failure handlers write their picture into this
        // row.
        aktifSatir_ = satir.no;
        satirHatali_ = false;
        vaSpread1().setText(satir.no, kResim, QString::number(kGonderiliyor));
      });
      // Only what differs from mail to mail is set here; server, sender and log-in stay as
      // EMail_Ayarla left them.
      g->setRecipient(satir.adres);
      g->setRecipientDisplayName(satir.ad);
      g->setSubject(satir.konu);
      g->setMessage(QString());
      g->setAttachment(satir.dosya);
      g->Send();
      // Tested after Send, so the mail in hand is finished before the loop ends. The counters are
      // not refreshed then, as Command2_Click closes the window next.
      if (kapaniyor_) break;
      is.arayuzdeCalistir([&] {
        // gonderilen_ grows only on success, so the label shows mails sent, not mails tried: after
        // three mails with one failure it reads 2.
        Label2->setText(QString::number(gonderilen_));
        Label3->setText(QString::number(gonderilecek_));
      });
    }
  });
  // Must come before the function ends, since the work uses satirlar, is and g by reference. Close
  // requests that arrive during the wait are recorded in kapaniyor_.
  is.bekle();
  gonderiyor_ = false;
  poSendMail_->Disconnect();
}

QString Frm_TopluEMail::HataAciklamasi(const QString& aciklama) {
  static const std::pair<const char*, const char*> tablo[] = {
      {"Invalid Host Name", "Geçersiz Sunucu Adı"},
      {"Invalid Remote Port", "Geçersiz Giriş"},
      {"Missing or Invalid Recipient E-mail Address", "Eksik veya Geçersiz E-mail Adresi"},
      {"No Recipient E-mail Address Specified", "Bir E-mail Adresi Belirtilmedi"},
      {"Invalid Cc: Recipient E-mail Address", "Geçersiz Cc: Alıcı E-mail Adresi"},
      {"Invalid Bcc: Recipient E-mail Address", "Geçersiz Bcc: Alıcı E-mail Adresi"},
      {"Missing or Invalid Sender E-mail Address", "Eksik veya Geçersiz Gönderen E-mail Adresi"},
      {"Timeout occurred: The SMTP Host did not respond to the request", "Zaman Aşımı. SMTP Yanıt Vermedi"},
      {"The file you tried to attach does not exist", "Eklemeye Çalıştığınız Dosya Bulunamadı"},
      {"Too many recipients", "Çok Fazla Alıcı"},
      {"Sending HTML requires MIME encoding", "HTML Olarak Göndermek İçin MIME Kodlaması Gerekir"},
  };
  // The phrase may stand anywhere in the text, but upper and lower case must match. A text such as
  // "Error: Too many recipients" becomes "Çok Fazla Alıcı", while one with no known phrase is
  // returned unchanged.
  for (const auto& [ifade, turkce] : tablo)
    if (aciklama.contains(QString::fromUtf8(ifade))) return QString::fromUtf8(turkce);
  return aciklama;
}

void Frm_TopluEMail::durumSatiri(const QString& metin) {
  Lst_Status->addItem(metin);
  // Keeps the newest line in view; the two calls after it leave no line selected or current.
  Lst_Status->scrollToBottom();
  Lst_Status->clearSelection();
  Lst_Status->setCurrentRow(-1);
}

void Frm_TopluEMail::satiriAc(int satir) {
  const QString dosya = vaSpread1().text(satir, kDosya).trimmed();
  // Row 0 is the caption row, so a double click there is ignored. A row without a file name, or
  // whose file no longer exists, is ignored too, without a message.
  if (satir < 1 || dosya.isEmpty() || !QFileInfo::exists(dosya)) return;
  if (dosyaAcici_) dosyaAcici_(dosya);
}

// Goes through close(), so the button follows the same path as the window frame, closeEvent
// included.
void Frm_TopluEMail::Command1_Click() { close(); }

// Closing while sending: the mail in hand goes on, the window closes once the loop has stopped
// after it.
void Frm_TopluEMail::closeEvent(QCloseEvent* olay) {
  // Raised before the test below, so even a close that is turned down tells the sending loop to
  // stop.
  kapaniyor_ = true;
  if (gonderiyor_) {
    olay->ignore();
    return;
  }
  // QDialog's handler calls reject() on a visible dialog, which arrives in the override below with
  // gonderiyor_ already down.
  QDialog::closeEvent(olay);
}

// Esc reaches a dialog through reject() without a close event, so the guard of closeEvent is
// needed here as well.
void Frm_TopluEMail::reject() {
  kapaniyor_ = true;
  if (gonderiyor_) return;
  QDialog::reject();
}

void Frm_TopluEMail::changeEvent(QEvent* olay) {
  QDialog::changeEvent(olay);
  PostaFormu::buyukKalsin(this, olay);
}

void Frm_TopluEMail::showEvent(QShowEvent* olay) {
  QDialog::showEvent(olay);
  PostaFormu::buyut(this);
}
