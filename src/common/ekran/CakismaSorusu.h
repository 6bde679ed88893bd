#pragma once
// The question of a save that finds what it writes changed by another user since the screen
// loaded it (common/CakismaDenetimi.h), as every screen asks it: Cakisma::kSoru, title "Uyarı",
// warning icon, Yes and No with No the default.

#include "common/CakismaDenetimi.h"

class QWidget;

namespace Cakisma {

// The question over `sahip`, for Cakisma::Kaydet and the savers built on it.
Soru EkranSorusu(QWidget* sahip);

// What every screen says when the person's row of the month it saves into is gone (another user
// deleted it, or a transfer moved the person): nothing was written; the question names the person
// (`kisi`: "AYŞE ÖZTÜRK") and the month (1..22), and asks whether `yenidenOkunacak` ("Personel
// listesi") is read anew. True (Yes): the screen reads it anew; false (No, the default): what was
// typed stays on the screen for another try. Title "UYARI", warning icon.
bool SatirYokSorusu(QWidget* sahip, const QString& kisi, int ay, const QString& yenidenOkunacak);
QString SatirYokMetni(const QString& kisi, int ay, const QString& yenidenOkunacak);

}  // namespace Cakisma
