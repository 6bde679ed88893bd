#pragma once
// The program fixture with the users' rights, a menu-tree window and screens that record what
// they were opened with.

#include <QDialog>
#include <QPointer>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>
#include <memory>
#include <vector>

#include "../ShellFixture.h"
#include "common/durum/Durum.h"
#include "platform/ui/MenuTree.h"
#include "common/DonemKancalari.h"
#include "shell/EkranKaydi.h"
#include "shell/anaform/Anaform.h"
#include "shell/EkranAcici.h"
#include "shell/anaform/MenuKomutlari.h"

namespace mvx::test {

struct AcilanEkran {
  EkranIstegi istek;
  QPointer<QWidget> ekran;
};

class AnaformFixture : public ShellFixture {
 protected:
  void TearDown() override {
    pencere_.reset();
    ShellFixture::TearDown();
  }

  // Registers a screen that records its request; a dialog when `dialog`.
  void ekranKaydet(const QString& formAdi, bool dialog = false) {
    Ekranlar::Kaydet(formAdi, [this, dialog](const EkranIstegi& istek) -> QWidget* {
      QWidget* w = dialog ? new QDialog : new QWidget;
      w->setObjectName(istek.formAdi);
      acilanlar_.push_back({istek, w});
      return w;
    });
  }
  // Every screen of the command table.
  void tumEkranlariKaydet() {
    for (const Kabuk::MenuKomutu& k : Kabuk::MenuKomutlari()) {
      if (!k.formAdi.isEmpty()) ekranKaydet(k.formAdi, k.modal);
      if (!k.farkFormAdi.isEmpty()) ekranKaydet(k.farkFormAdi, k.modal);
    }
  }

  anaform& pencereAc(AnaPencereBaglantilari b = {}) {
    pencere_.reset();
    pencere_ = std::make_unique<anaform>(std::move(b));
    return *pencere_;
  }
  anaform& pencere() { return *pencere_; }

  void hakYaz(const QString& kullanici, const QString& baslik, bool giris, bool yazma) {
    sabit().execute(QStringLiteral("INSERT INTO ProgramHaklari (KullaniciAdi, ProgramAdi, GirisHakki, YazmaHakki) "
                                   "VALUES (?, ?, ?, ?)"),
                    {kullanici, baslik, giris, yazma});
  }

  // Every non-group entry of a tree, with its text.
  static std::vector<QTreeWidgetItem*> girisler(QTreeWidget* agac) {
    std::vector<QTreeWidgetItem*> v;
    for (QTreeWidgetItemIterator it(agac); *it; ++it)
      if ((*it)->childCount() == 0 && !mvx::ui::MenuTree::keyOf(*it).startsWith(QLatin1String("LL"))) v.push_back(*it);
    return v;
  }

  // Texts of the messages shown so far.
  QStringList mesajlar() {
    QStringList s;
    for (const auto& m : answers().messages()) s << m.request.text;
    return s;
  }

  std::vector<AcilanEkran> acilanlar_;
  std::unique_ptr<anaform> pencere_;
};

inline const QString kAli = QStringLiteral("ali");

}  // namespace mvx::test
