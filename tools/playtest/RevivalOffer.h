// How a playtest player answers the offer of a revival that follows a death: it watches the advert once the advert
// has loaded, or it gives up.
#pragma once

class Fingers;

// True while the offer is open, which is then all that the player does.
bool AnswerRevivalOffer(Fingers& fingers, bool watch);
