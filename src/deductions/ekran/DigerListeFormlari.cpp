/*
 * Builds one form class for several deduction lists, with the Tur value deciding what it shows.
 * The list is constructed first as a base and handed to ListeFormu; the constructor then adds the
 * run boxes where they apply, the sort options and a preview step. The run boxes are given the
 * list's own donem and secenekler.
 */
#include "deductions/ekran/DigerListeFormlari.h"

#include <QRadioButton>

#include "common/durum/Durum.h"
#include "deductions/ekran/MaasSecenekKutulari.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "platform/message/MessageService.h"
#include "platform/report/Report.h"
#include "platform/report/viewer/ReportViewer.h"

using DigerListeler::KesintiListesi;
using DigerListeler::Tur;

frmKesintiListesi::frmKesintiListesi(Tur tur, const EkranHaklari& haklar, QWidget* parent)
    : Motor(tur, durum().donem), ListeFormu(Motor::liste, DigerListeler::Baslik(tur), parent) {
  Q_UNUSED(haklar);
  QList<QWidget*> cerceveler;
  // The military and housing lists add the runs chosen; the surety list reads the normal month
  // whatever the choices say, so it shows none; the sick-report list has none.
  if (tur == Tur::Askerlik || tur == Tur::Lojman || tur == Tur::OzelSigorta) {
    // For the other kinds kutular_ stays nullptr and cerceveler stays empty, so callers of
    // kutular() have to test the pointer.
    kutular_ = new MaasSecenekKutulari(this, liste().donem(), liste().secenekler(), MaasSecenekKutulari::Kutular{});
    cerceveler = kutular_->cerceveler();
  }
  siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), KesintiListesi::sNo)->setChecked(true);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("Vergi No"), KesintiListesi::sVergiNo);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), KesintiListesi::sAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("Op4"), QStringLiteral("Soyadı Adı"), KesintiListesi::sSoyadAd);
  BordroKutulari::secenekSirasi(*this, cerceveler);
  // Unreadable rows do not hold the list back: they are named in a warning and the preview then
  // opens with the rest.
  setOnizleyici([this](rpt::Report& rapor, QWidget* sahip) {
    if (!liste().hatalar().isEmpty())
      mvx::ui::warning(QStringLiteral("Aşağıdaki bilgiler okunamadı; liste bunlar olmadan hazırlandı:\n") +
                           liste().hatalar().join(u'\n'),
                       {}, sahip);
    rpt::ReportViewer::exec(rapor, sahip);
  });
}
