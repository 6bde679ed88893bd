/*
 * Builds the option form of the personal payslip list and keeps its controls and the list's
 * options in step. The constructor makes the option boxes, the range boxes and the approval
 * action, then loads the two selection lists from the working month's data. Each change of a tick,
 * a selection or the footnote goes through secenekleriAl, which rewrites the whole option set of
 * the list held in the Motor base. KisiselBordroYazdir stands apart from the form: it makes one
 * person's payslip and previews it.
 */
#include "payrolls/ekran/frmKisiselBordro.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/Komut.h"
#include "engine/SecimListeleri.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "payrolls/ekran/Form_Onay.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/UpDownArrows.h"

using KisiselBordro::KisiselBordroListesi;

frmKisiselBordro::frmKisiselBordro(const EkranHaklari& haklar, QWidget* parent)
    : Motor(durum().donem), ListeFormu(Motor::liste, QStringLiteral("KİŞİSEL MAAŞ BORDROSU"), parent) {
  // The QVBoxLayout installs itself on the box, so c->layout() is set and the static casts to
  // QVBoxLayout below hold for each box made here.
  auto cerceve = [&](const QString& ad, const QString& baslik) {
    auto* c = new QGroupBox(baslik, this);
    c->setObjectName(ad);
    new QVBoxLayout(c);
    return c;
  };
  auto kutu = [&](QGroupBox* c, const QString& ad, const QString& yazi, bool isaretli) {
    auto* k = new QCheckBox(yazi, c);
    k->setObjectName(ad);
    // Ticked before toggled is connected, so the starting state sends no signal; the constructor's
    // closing call of secenekleriAl reads it instead.
    k->setChecked(isaretli);
    c->layout()->addWidget(k);
    static_cast<QVBoxLayout*>(c->layout())->setAlignment(k, Qt::AlignLeft);
    connect(k, &QCheckBox::toggled, this, [this] { secenekleriAl(); });
    return k;
  };
  auto liste = [&](QGroupBox* c, const QString& ad) {
    QListWidget* l = BordroKutulari::cokluSecimListesi(ad, c);
    // Caps the list at about six lines of text, so a long one scrolls instead of stretching the
    // form.
    l->setMaximumHeight(l->fontMetrics().height() * 6);
    c->layout()->addWidget(l);
    connect(l, &QListWidget::itemSelectionChanged, this, [this] { secenekleriAl(); });
    return l;
  };

  QGroupBox* maas = cerceve(QStringLiteral("fraMaasSecenekleri"), QStringLiteral("Maaş Seçenekleri"));
  Chk_Maas = kutu(maas, QStringLiteral("Chk_Maas"), QStringLiteral("Normal Maaş Dahil"), true);
  Chk_Kistel = kutu(maas, QStringLiteral("Chk_Kıstel"), QStringLiteral("Kıstel Maaş Dahil"), false);
  chk_Terfi = kutu(maas, QStringLiteral("chk_Terfi"), QStringLiteral("Terfi Dahil"), false);
  chk_EkDers = kutu(maas, QStringLiteral("chk_EkDers"), QStringLiteral("Ek Ders Dahil"), false);
  static_cast<QVBoxLayout*>(maas->layout())->addStretch(1);

  QGroupBox* fark = cerceve(QStringLiteral("fraFarkSecenekleri"), QStringLiteral("Fark Seçenekleri"));
  chk_Fark = kutu(fark, QStringLiteral("chk_Fark"), QStringLiteral("Fark Maaş Dahil"), false);
  Cmb_Fark = liste(fark, QStringLiteral("Cmb_Fark"));

  QGroupBox* ozel = cerceve(QStringLiteral("fraOzelKesintiler"), QStringLiteral("Özel Kesintiler"));
  chk_OzelKesinti = kutu(ozel, QStringLiteral("chk_OzelKesinti"), QStringLiteral("Özel Kesinti Dahil"), false);
  cmb_OzelKesinti = liste(ozel, QStringLiteral("cmb_OzelKesinti"));

  QGroupBox* dip = cerceve(QStringLiteral("fraDipNot"), QStringLiteral("Dip Not"));
  dip->layout()->addWidget(new QLabel(QStringLiteral("Dip Not (Açıklama)"), dip));
  // Created after every other control that secenekleriAl reads, because its null test on txtDipNot
  // stands for all of them. An option control added below this point would need a test of its own.
  txtDipNot = new QLineEdit(dip);
  txtDipNot->setObjectName(QStringLiteral("txtDipNot"));
  txtDipNot->setMinimumWidth(txtDipNot->fontMetrics().horizontalAdvance(QString(40, u'x')));
  dip->layout()->addWidget(txtDipNot);
  static_cast<QVBoxLayout*>(dip->layout())->addStretch(1);
  connect(txtDipNot, &QLineEdit::textChanged, this, [this] { secenekleriAl(); });

  BordroKutulari::secenekSirasi(*this, {maas, fark, ozel, dip});
  // No sort options: a click on a column's header sorts.
  if (auto* siralama = findChild<QGroupBox*>(QStringLiteral("fraSiralama"))) siralama->hide();
  // Every column's header sorts.
  motor().secim().setSiralanabilirSonSutun(KisiselBordroListesi::sKidem);

  aralikKutulariEkle(QStringLiteral("txtPersonelBaslangic"), QStringLiteral("txtPersonelBitis"),
                     mvx::liste::ListeSecimi::KilitliHucre::Atla);
  txtPersonelBaslangic = findChild<QLineEdit*>(QStringLiteral("txtPersonelBaslangic"));
  txtPersonelBitis = findChild<QLineEdit*>(QStringLiteral("txtPersonelBitis"));
  // Looked up after aralikKutulariEkle, when the range boxes have their arrows. The arrows whose
  // buddy is the start box become UpDown2, any others UpDown3.
  const QList<mvx::ui::UpDownArrows*> oklar = findChildren<mvx::ui::UpDownArrows*>();
  for (mvx::ui::UpDownArrows* ok : oklar)
    ok->setObjectName(ok->buddy() == txtPersonelBaslangic ? QStringLiteral("UpDown2") : QStringLiteral("UpDown3"));
  for (QLineEdit* k : {txtPersonelBaslangic, txtPersonelBitis}) {
    // Limits typing to digits and also accepts an empty box. The validator is a child of the box
    // and is deleted with it.
    k->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), k));
    k->setAlignment(Qt::AlignRight);
    k->setMaximumWidth(k->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
  }
  const QString satirlar = QString::number(motor().personel().maxRows());
  txtPersonelBaslangic->setText(QStringLiteral("0"));
  txtPersonelBitis->setText(satirlar);

  // "Tümü İşaretli" ticks every row and sets the range to all of them; "Tümü İşaretsiz" sets the
  // start to 0 and unticks every row (after the form's own handlers of the buttons).
  if (auto* b = findChild<QPushButton*>(QStringLiteral("Cmd_Isaretli")))
    connect(b, &QPushButton::clicked, this, [this] {
      txtPersonelBaslangic->setText(QStringLiteral("1"));
      txtPersonelBitis->setText(QString::number(motor().personel().maxRows()));
      // Ticks last, so this call has the final word over handlers that run while the two texts are
      // being set.
      motor().secim().tumunuIsaretle(true);
    });
  if (auto* b = findChild<QPushButton*>(QStringLiteral("Cmd_Isaretsiz")))
    connect(b, &QPushButton::clicked, this, [this] {
      txtPersonelBaslangic->setText(QStringLiteral("0"));
      motor().secim().tumunuIsaretle(false);
    });

  setOnaySecimi(OnaySecimiAc(KisiselBordro::kListeAdi, haklar));

  // Both lists are filled in one command, so a failure while reading the difference periods leaves
  // the special deductions unfilled as well.
  Komut::Calistir(
      QStringLiteral("frmKisiselBordro:Form_Load"),
      [this] {
        BordroKutulari::listeyiDoldur(*Cmb_Fark, genelmodule::FarkAylari(durum().donem));
        BordroKutulari::listeyiDoldur(*cmb_OzelKesinti, genelmodule::OzelKesintiler(durum().donem));
      },
      Komut::HataDavranisi::Uyari, this);
  BordroKutulari::genisligiAyarla(*Cmb_Fark);
  BordroKutulari::genisligiAyarla(*cmb_OzelKesinti);
  // Gives the list its starting options, with normal pay as the one kind ticked; without this call
  // they would wait for the user's first change.
  secenekleriAl();
}

void frmKisiselBordro::secenekleriAl() {
  if (!txtDipNot) return;  // still being built
  // A reference, so the assignments below change the list's own options and not a copy.
  KisiselBordro::Secenekler& s = liste().secenekler();
  s.maas = Chk_Maas->isChecked();
  s.kistel = Chk_Kistel->isChecked();
  s.terfi = chk_Terfi->isChecked();
  s.ekders = chk_EkDers->isChecked();
  s.fark = chk_Fark->isChecked();
  s.farkNolari = Bordrolar::FarkNolari(BordroKutulari::seciliOgeler(*Cmb_Fark));
  s.ozelKesinti = chk_OzelKesinti->isChecked();
  s.ozelKesintiNolari.clear();
  // The number is the first two characters of the item: "05 ..." gives 5. Text that isn't a number
  // gives 0 and is dropped by the test. The list is cleared first because this runs at each change
  // and << appends.
  for (const QString& oge : BordroKutulari::seciliOgeler(*cmb_OzelKesinti))
    if (const int no = oge.left(2).toInt(); no > 0) s.ozelKesintiNolari << no;
  s.dipNot = txtDipNot->text();
}

void KisiselBordroYazdir(qint32 kisiNo, int ay, const QString& calistiranForm, QWidget* sahip) {
  std::unique_ptr<rpt::Report> rapor;
  Komut::Calistir(
      QStringLiteral("frmKisiselBordro:Yazdir_Click"),
      [&] { rapor = KisiselBordro::TekKisiBordrosu(durum().donem, kisiNo, ay, calistiranForm); },
      Komut::HataDavranisi::DevamEdilebilir, sahip);
  // exec blocks until the preview is closed, so the local unique_ptr keeps the report alive for as
  // long as it is on screen. The pointer is null after a failure as well as when there is no
  // result.
  if (rapor) rpt::ReportViewer::exec(*rapor, sahip);
}
