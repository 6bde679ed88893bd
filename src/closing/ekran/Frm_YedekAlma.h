#pragma once
// "BİLGİLERİN YEDEKLENMESİ": lists the archives of the chosen kind, writes one into the slot of
// the button pressed (cmdYedekAl(0..8)) and, with "Diskete", carries it onto the removable
// medium in pieces. The backup runs on the worker; "İptal" in the working frame stops it and the
// slot keeps its previous archive.

#include "closing/ekran/YedekFormu.h"

class Frm_YedekAlma : public YedekEkrani::YedekFormu {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Frm_YedekAlma");

  explicit Frm_YedekAlma(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~Frm_YedekAlma() override;

  // Makes a backup into slot `indeks` (0..8).
  void cmdYedekAl_Click(int indeks);
  QPushButton* slotDugmesi(int indeks) const { return cmdYedekAl_[indeks]; }
  // The archive name of the last backup ("783GPTSI.ZIP").
  const QString& BackupName() const { return backupName_; }

 protected:
  void done(int r) override;

 private:
  QPushButton* cmdYedekAl_[9];
  QString backupName_;
  bool kapandi_ = false;
};
