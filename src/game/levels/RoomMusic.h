// The piece of music of each kind of room, and the fades between them.
#pragma once

class RoomMusic {
public:
    struct Piece {
        const char* clip;
        float volume;
    };

    static constexpr Piece firstRoom{"music_firstRoom", 1};
    static constexpr Piece fight{"music_fight", 0.6f};
    static constexpr Piece machineRoom{"music_machine", 1};
    static constexpr Piece boss{"music_boss", 0.6f};

    // Fades the piece in from silence.
    static void Start(Piece piece);

    // Fades out what plays, and then starts the piece.
    static void ChangeTo(Piece piece);

    static bool IsCurrent(Piece piece);
};
